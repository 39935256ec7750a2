/*
 * Passes the library's procedures on to clients as static members of one class, keeping no state
 * of its own. The calls are written with orv:: because inside the class the bare name would find
 * the member itself, which would then call itself without end or fail to match. Most members only
 * forward; a few add something of their own, such as swallowing a failure, protecting the caller's
 * count or working out a yes or no.
 */
#include "common/General.h"

#include "common/basicas/FuncionesBasicas.h"
#include "common/basicas/WinApiGetWinHandle.h"
#include "platform/failure.h"

namespace orv {

void General::Parar(int32_t p_lngMilliseconds) {
    quietly([&] { orv::Parar(p_lngMilliseconds); });
}

// The folder is declared outside the lambda so that it is still there, empty, when the call fails.
std::string General::strGetTempPath() {
    std::string folder;
    quietly([&] { folder = orv::strGetTempPath(); });
    return folder;
}

// A Variant because a blank name gives a default-constructed one instead of a text.
Variant General::strGetShortFileName(const std::string& p_strFileName) {
    return orv::strGetShortFileName(p_strFileName);
}

bool General::booStrVacio(const std::string& p_strString) {
    return orv::booStrVacio(p_strString);
}

std::string General::strAddBS(const std::string& p_strPath) {
    return orv::strAddBS(p_strPath);
}

// The fill goes on the left and the sign counts in the width, so callers must allow one place for
// it.
std::string General::strAlinNumeroDer(const std::string& p_strNumero, int16_t p_intLong,
                                      const std::string& p_strCarRelleno) {
    return orv::strAlinNumeroDer(p_strNumero, p_intLong, p_strCarRelleno);
}

// The fill goes on the right: with the default "0", "5" in a width of 3 becomes "500", which reads
// as another number.
std::string General::strAlinNumeroIzq(const std::string& p_strNumero, int16_t p_intLong,
                                      const std::string& p_strCarRelleno) {
    return orv::strAlinNumeroIzq(p_strNumero, p_intLong, p_strCarRelleno);
}

std::string General::strAlinCadenaIzq(const std::string& p_strCadena, int16_t p_longitud,
                                      const std::string& p_strCarRelleno) {
    return orv::strAlinCadenaIzq(p_strCadena, p_longitud, p_strCarRelleno);
}

std::string General::strAlinCadenaCen(const std::string& p_strCadena, int16_t p_longitud,
                                      const std::string& p_strCarRelleno) {
    return orv::strAlinCadenaCen(p_strCadena, p_longitud, p_strCarRelleno);
}

std::string General::strAlinCadenaDer(const std::string& p_strCadena, int16_t p_longitud,
                                      const std::string& p_strCarRelleno) {
    return orv::strAlinCadenaDer(p_strCadena, p_longitud, p_strCarRelleno);
}

double General::dblMax(double p_dblNumero1, double p_dblNumero2) {
    return orv::dblMax(p_dblNumero1, p_dblNumero2);
}

double General::dblMin(double p_dblNumero1, double p_dblNumero2) {
    return orv::dblMin(p_dblNumero1, p_dblNumero2);
}

// Callers must be ready for a default-constructed Variant, given when the scaling leaves the range
// of a double.
Variant General::dblRound(double p_dblNumero, int16_t p_intDecimales) {
    return orv::dblRound(p_dblNumero, p_intDecimales);
}

bool General::booExisteFile(const std::string& p_strFile) {
    return orv::booExisteFile(p_strFile);
}

// The return value is the number of keys; with none it is 0, although the vector still holds one
// empty string.
int16_t General::INI_intLeerSeccion(const std::string& p_strFichero,
                                    const std::string& p_strSeccion,
                                    std::vector<std::string>& p_strEntradas) {
    return orv::INI_intLeerSeccion(p_strFichero, p_strSeccion, p_strEntradas);
}

std::string General::INI_strLeerString(const std::string& p_strFichero,
                                       const std::string& p_strSeccion,
                                       const std::string& p_strEntrada,
                                       const std::string& p_strDefecto) {
    return orv::INI_strLeerString(p_strFichero, p_strSeccion, p_strEntrada, p_strDefecto);
}

// Gives 1 when the value was written and 0 otherwise, including after a failure.
int16_t General::INI_intEscribirString(const std::string& p_strFichero,
                                       const std::string& p_strSeccion,
                                       const std::string& p_strEntrada,
                                       const std::string& p_strValor) {
    return orv::INI_intEscribirString(p_strFichero, p_strSeccion, p_strEntrada, p_strValor);
}

// Trust the returned count, not the size of the vector: with no fields the two differ.
int16_t General::intTrocear(const std::string& p_strLinea, const std::string& p_strSeparador,
                            std::vector<std::string>& p_strDestino) {
    return orv::intTrocear(p_strLinea, p_strSeparador, p_strDestino);
}

std::string General::strGetWindowsDirectory() {
    return orv::strGetWindowsDirectory();
}

std::string General::strGetSystemDirectory() {
    return orv::strGetSystemDirectory();
}

// Empties the collection and also sets the caller's pointer to null, so it cannot be filled again
// without making a new one.
int32_t General::lngBorrarColeccion(CollectionPtr& p_col) {
    return orv::lngBorrarColeccion(p_col);
}

// Unlike lngBorrarColeccion, leaves the caller's pointer on the same, now empty, collection.
int32_t General::lngClearColeccion(CollectionPtr& p_col) {
    return orv::lngClearColeccion(p_col);
}

std::string General::strOemToAnsi(const std::string& p_strOEM) {
    return orv::strOemToAnsi(p_strOEM);
}

std::string General::strAnsiToOem(const std::string& p_strANSI) {
    return orv::strAnsiToOem(p_strANSI);
}

std::string General::strGetComputerName() {
    return orv::strGetComputerName();
}

// Answers by window, not by process: a handle of 0 counts as not running.
bool General::booIsAppRunning(int32_t p_hInstanceShell) {
    return orv::lngGetWinHandle(p_hInstanceShell) != 0;
}

int32_t General::lngGetWinHandle(int32_t p_hInstanceShell) {
    return orv::lngGetWinHandle(p_hInstanceShell);
}

// The procedure counts down the variable it is given, which here is this member's own parameter.
// Replacing "a" by "aa" with a count of -1 keeps finding the inserted text until the count
// overflows; the failure is swallowed before result is assigned, so "" is returned.
std::string General::strSustituirString(const std::string& p_strDonde,
                                        const std::string& p_strOrigen,
                                        const std::string& p_strDestino, bool p_booCaseSensitive,
                                        int16_t p_intVeces) {
    std::string result;
    quietly([&] {
        result = orv::strSustituirString(p_strDonde, p_strOrigen, p_strDestino, p_booCaseSensitive,
                                         p_intVeces);
    });
    return result;
}

// Both ends belong to the range. With the ends swapped nothing fits: 5 between 10 and 1 is false.
bool General::booBetween(int16_t p_intValor, int16_t p_intInicio, int16_t p_intFinal) {
    return p_intInicio <= p_intValor && p_intValor <= p_intFinal;
}

}  // namespace orv
