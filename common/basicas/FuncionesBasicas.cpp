/*
 * Holds the library's basic helpers for aligning text, rounding, splitting and replacing, INI
 * files, system names and emptying collections. The alignment functions share fitField, which pads
 * or cuts on one chosen side, and INI_intLeerSeccion builds a list that intTrocear then splits.
 * Many bodies run under quietly with a result prepared beforehand, so a failure leaves that
 * default as the answer. Text functions return a new string, while a few procedures change an
 * argument: the list of fields, the replacement count or the collection pointer.
 */
#include "common/basicas/FuncionesBasicas.h"

#include <cmath>
#include <limits>

#include "platform/error.h"
#include "platform/failure.h"
#include "platform/fs.h"
#include "platform/ini.h"
#include "platform/text.h"

namespace orv {

namespace {

// Also the largest int16_t, so the number of fields always fits the return type.
constexpr std::size_t kMaxField = 32767;  // longest line and most fields of intTrocear
constexpr std::size_t kSectionBuffer = 4096;
constexpr std::size_t kValueBuffer = 255;  // one place for the end mark

// Names the side that is padded, which is also the side that loses characters when the text is too
// long.
enum class Side { Left, Right };

// The field of `width` characters: the text padded on `padSide`, or cut
// keeping the characters at the other end. Gives nothing when padding is
// needed and there is no fill character.
bool fitField(const std::string& s, std::size_t width, const std::string& fill, Side padSide,
              std::string& out) {
    // In a width of 3, "12345" gives "345" for Left and "123" for Right. A text of exactly the
    // width comes back whole.
    if (s.size() >= width) {
        out = padSide == Side::Left ? s.substr(s.size() - width) : s.substr(0, width);
        return true;
    }
    if (fill.empty()) return false;
    // Only the first character of the fill is used: "7" in a width of 3 with "0" gives "007" for
    // Left and "700" for Right.
    std::string pad(width - s.size(), fill[0]);
    out = padSide == Side::Left ? pad + s : s + pad;
    return true;
}

// The sign is set aside, the digits are fitted to the remaining width and the sign is put back in
// front. "-5" in a width of 4, filled with "0" on the left, leaves "5" for 3 places and gives
// "-005".
std::string alignNumber(const std::string& number, int16_t width, const std::string& fill,
                        Side padSide) {
    std::string result = number;
    quietly([&] {
        std::string sign, body = number;
        int field = width;
        if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
            sign = body.substr(0, 1);
            body.erase(0, 1);
            --field;
        }
        std::string out;
        // A signed number in a width of 0 makes field -1, which as a size_t would be enormous. The
        // test comes before the cast, and the number is then returned unchanged.
        if (field >= 0 && fitField(body, static_cast<std::size_t>(field), fill, padSide, out))
            result = sign + out;
    });
    return result;
}

std::string alignText(const std::string& s, int16_t width, const std::string& fill, Side padSide) {
    // The text itself is the answer when the width is negative or padding is needed without a fill
    // character.
    std::string result = s;
    quietly([&] {
        std::string out;
        if (width >= 0 && fitField(s, static_cast<std::size_t>(width), fill, padSide, out))
            result = out;
    });
    return result;
}

}  // namespace

bool booStrVacio(const std::string& p_strString) {
    return text::trim(p_strString).empty();
}

std::string strAddBS(const std::string& p_strPath) {
    return fs::withSlash(text::trim(p_strPath));
}

bool booExisteFile(const std::string& p_strFile) {
    // A blank name is answered without asking the file system.
    if (booStrVacio(p_strFile)) return false;
    bool found = false;
    quietly([&] { found = fs::exists(p_strFile); });
    return found;
}

Variant strGetShortFileName(const std::string& p_strFileName) {
    if (booStrVacio(p_strFileName)) return Variant();
    // The name is given back as it came, without being shortened or looked up.
    return Variant(p_strFileName);
}

std::string strAlinNumeroDer(const std::string& p_strNumero, int16_t p_intLong,
                             const std::string& p_strCarRelleno) {
    return alignNumber(p_strNumero, p_intLong, p_strCarRelleno, Side::Left);
}

std::string strAlinNumeroIzq(const std::string& p_strNumero, int16_t p_intLong,
                             const std::string& p_strCarRelleno) {
    return alignNumber(p_strNumero, p_intLong, p_strCarRelleno, Side::Right);
}

std::string strAlinCadenaIzq(const std::string& p_strCadena, int16_t p_longitud,
                             const std::string& p_strCarRelleno) {
    return alignText(p_strCadena, p_longitud, p_strCarRelleno, Side::Right);
}

std::string strAlinCadenaDer(const std::string& p_strCadena, int16_t p_longitud,
                             const std::string& p_strCarRelleno) {
    return alignText(p_strCadena, p_longitud, p_strCarRelleno, Side::Left);
}

std::string strAlinCadenaCen(const std::string& p_strCadena, int16_t p_longitud,
                             const std::string& p_strCarRelleno) {
    std::string result = p_strCadena;
    quietly([&] {
        if (p_longitud < 0) return;
        auto width = static_cast<std::size_t>(p_longitud);
        // A text that is too long keeps its beginning, as in strAlinCadenaIzq.
        if (p_strCadena.size() >= width) {
            result = p_strCadena.substr(0, width);
            return;
        }
        if (p_strCarRelleno.empty()) return;
        std::size_t padding = width - p_strCadena.size();
        // the right side gets half the padding, a half rounded to even
        std::size_t right = padding / 2;
        // A padding of 3 halves to 1.5 and puts 2 on the right and 1 on the left; a padding of 5
        // halves to 2.5 and puts 2 on the right and 3 on the left.
        if (padding % 2 == 1 && right % 2 == 1) ++right;
        char c = p_strCarRelleno[0];
        result = std::string(padding - right, c) + p_strCadena + std::string(right, c);
    });
    return result;
}

// A comparison with NaN is false, so if either number is NaN this gives the second one, while
// dblMin gives the first.
double dblMax(double p_dblNumero1, double p_dblNumero2) {
    return p_dblNumero1 >= p_dblNumero2 ? p_dblNumero1 : p_dblNumero2;
}

double dblMin(double p_dblNumero1, double p_dblNumero2) {
    return p_dblNumero1 > p_dblNumero2 ? p_dblNumero2 : p_dblNumero1;
}

Variant dblRound(double p_dblNumero, int16_t p_intDecimales) {
    // Whole numbers skip the scaling, so a very large one cannot overflow in the multiplication.
    // Negative decimals still have to go on: 1270 with -2 scales to 12.7, rounds to 13 and gives
    // 1300.
    if (p_dblNumero == std::floor(p_dblNumero) && p_intDecimales >= 0) return Variant(p_dblNumero);
    double p = std::pow(10.0, p_intDecimales);
    double y = p_dblNumero * p;
    // A strongly negative count of decimals makes p zero, which would be a division by zero below.
    if (!std::isfinite(p) || p == 0.0 || !std::isfinite(y)) return Variant();
    double f = std::floor(y);
    // Halves go up, towards the larger number: 2.5 becomes 3 and -2.5 becomes -2.
    if (y - f >= 0.5) f += 1.0;
    return Variant(f / p);
}

int16_t intTrocear(const std::string& p_strLinea, const std::string& p_strSeparador,
                   std::vector<std::string>& p_strDestino) {
    // This exit leaves the caller's vector untouched, whereas every later one replaces it.
    if (p_strLinea.size() > kMaxField) return 0;
    std::vector<std::string> fields;
    quietly([&] {
        if (p_strSeparador.empty()) {
            if (!p_strLinea.empty()) fields.push_back(p_strLinea);
            return;
        }
        std::size_t pos = 0;
        // "a;;b" gives "a", "" and "b", but "a;b;" gives only two fields: after the last separator
        // pos equals the length and the loop ends.
        while (pos < p_strLinea.size() && fields.size() < kMaxField) {
            std::size_t k = p_strLinea.find(p_strSeparador, pos);
            if (k == std::string::npos) k = p_strLinea.size();
            fields.push_back(p_strLinea.substr(pos, k - pos));
            pos = k + p_strSeparador.size();
        }
    });
    auto count = static_cast<int16_t>(fields.size());
    // Element 0 thus exists even when the count is 0.
    if (fields.empty()) fields.emplace_back();
    // Replaced only after the line has been read to its end, so the line may itself be an element
    // of this vector.
    p_strDestino = std::move(fields);
    return count;
}

std::string strSustituirString(const std::string& p_strDonde, const std::string& p_strOrigen,
                               const std::string& p_strDestino, bool p_booCaseSensitive,
                               int16_t& p_intVeces) {
    if (p_strDonde.empty()) return {};
    if (p_strOrigen.empty() || p_intVeces == 0) return p_strDonde;
    std::string s = p_strDonde;
    // Positions count from 1, and 0 means not found, hence the - 1 in the cuts below.
    std::size_t pos = 1;
    do {
        // The search starts again at the place of the last replacement, not after it, so inserted
        // text can match again: "ba" with "a" replaced by "aa" twice gives "baaa".
        pos = text::find(s, p_strOrigen, pos, p_booCaseSensitive);
        if (pos > 0)
            s = s.substr(0, pos - 1) + p_strDestino + s.substr(pos - 1 + p_strOrigen.size());
        // A negative count means no limit, yet it still goes down with each search. From -1 it
        // reaches the lowest int16_t after 32,767 searches, and one more step would overflow. The
        // caller sees the lowered count.
        if (p_intVeces == std::numeric_limits<int16_t>::min()) throwError(err::kOverflow);
        --p_intVeces;
    } while (p_intVeces != 0 && pos > 0);
    return s;
}

int16_t INI_intLeerSeccion(const std::string& p_strFichero, const std::string& p_strSeccion,
                           std::vector<std::string>& p_strEntradas) {
    std::string list;
    quietly([&] {
        for (const auto& key : ini::readSectionKeys(p_strFichero, p_strSeccion)) {
            list += key;
            // Each key ends with the mark, the last one too, which intTrocear does not take for an
            // extra empty key.
            list += '\0';
        }
        // a list that does not fit the buffer is cut, leaving room for two end marks
        if (list.size() > kSectionBuffer - 2) list.resize(kSectionBuffer - 2);
    });
    // The cut list is far below the length intTrocear accepts, though its last key may be
    // incomplete.
    return intTrocear(list, std::string(1, '\0'), p_strEntradas);
}

std::string INI_strLeerString(const std::string& p_strFichero, const std::string& p_strSeccion,
                              const std::string& p_strEntrada, const std::string& p_strDefecto) {
    std::string value;
    quietly([&] {
        // Trailing blanks of the default are dropped, and 254 is passed as the longest value.
        value = ini::readString(p_strFichero, p_strSeccion, p_strEntrada, text::rtrim(p_strDefecto),
                                kValueBuffer - 1);
    });
    return value;
}

int16_t INI_intEscribirString(const std::string& p_strFichero, const std::string& p_strSeccion,
                              const std::string& p_strEntrada, const std::string& p_strValor) {
    bool written = false;
    quietly(
        [&] { written = ini::writeString(p_strFichero, p_strSeccion, p_strEntrada, p_strValor); });
    return written ? 1 : 0;
}

std::string strGetTempPath() {
    std::string folder;
    quietly([&] { folder = fs::tempFolder(); });
    return folder;
}

std::string strGetWindowsDirectory() {
    return "/";
}

std::string strGetSystemDirectory() {
    return "/usr/lib";
}

std::string strGetComputerName() {
    std::string name;
    quietly([&] { name = fs::computerName(); });
    return name;
}

void Parar(int32_t p_lngMilliseconds) {
    // No quietly here: a failure reaches the caller, while General::Parar swallows it.
    fs::sleepMs(p_lngMilliseconds);
}

std::string strOemToAnsi(const std::string& p_strOEM) {
    return text::oemToAnsi(p_strOEM);
}

std::string strAnsiToOem(const std::string& p_strANSI) {
    return text::ansiToOem(p_strANSI);
}

int32_t lngClearColeccion(CollectionPtr& p_col) {
    if (!p_col) return 0;
    // Counted before the clearing, as the former number of items is the result.
    int32_t count = p_col->count();
    // Emptied at once: removing the first item again and again costs time
    // in the square of the count, which a large keyed collection cannot wait
    // for.
    quietly([&] { p_col->clear(); });
    return count;
}

int32_t lngBorrarColeccion(CollectionPtr& p_col) {
    if (!p_col) return 0;
    // Emptied before the pointer is dropped, so others holding the same collection find it empty
    // as well.
    int32_t count = lngClearColeccion(p_col);
    p_col.reset();
    return count;
}

}  // namespace orv
