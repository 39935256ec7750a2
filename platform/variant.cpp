#include "platform/variant.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "platform/error.h"
#include "platform/text.h"

namespace orv {

using namespace orv::literals;

namespace {

// The pieces of a number as the regional grammar reads it.
struct NumberText {
    bool negative = false;
    // Digits only, since scan drops the separators; may be empty, as in ",5".
    std::string whole;     // digits before the decimal comma
    std::string fraction;  // digits after it
    // Stays below 1000000 in size, because scan stops adding digits once the value reaches 100000.
    int exponent = 0;
};

// Walks the text once from left to right and succeeds only if nothing is left over at the end. On
// false, n may be partly filled, so callers must not use it.
bool scan(const std::string& input, NumberText& n) {
    std::string s = text::trim(input);
    std::size_t i = 0, len = s.size();
    bool sign = false;
    if (i < len && (s[i] == '+' || s[i] == '-')) {
        n.negative = s[i] == '-';
        sign = true;
        ++i;
        while (i < len && s[i] == ' ') ++i;
    }
    // Set by a digit on either side of the comma, so "5," and ",5" are numbers while a lone "," or
    // "-" is not.
    bool digits = false;
    while (i < len) {
        char c = s[i];
        if (c >= '0' && c <= '9') {
            n.whole += c;
            // A "." is accepted only after a first digit, and group lengths are not checked:
            // "1.2.3" reads as 123, ".5" is rejected.
            digits = true;
        } else if (c == '.' && digits) {
            // thousands separator
        } else {
            break;
        }
        ++i;
    }
    if (i < len && s[i] == ',') {
        ++i;
        while (i < len && s[i] >= '0' && s[i] <= '9') {
            n.fraction += s[i++];
            digits = true;
        }
    }
    if (!digits) return false;
    if (i < len && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        bool negExp = false;
        if (j < len && (s[j] == '+' || s[j] == '-')) negExp = s[j++] == '-';
        std::size_t start = j;
        long e = 0;
        while (j < len && s[j] >= '0' && s[j] <= '9') {
            // The cap keeps a very long exponent from overflowing; the loop still consumes its
            // remaining digits.
            if (e < 100000) e = e * 10 + (s[j] - '0');
            ++j;
        }
        // An exponent letter without digits makes the whole text invalid, where val would just
        // ignore the letter.
        if (j == start) return false;
        n.exponent = static_cast<int>(negExp ? -e : e);
        i = j;
    }
    // A trailing sign counts only when no leading one was read: "5-" is -5, but "-5-" leaves a
    // character over and fails.
    if (!sign && i < len && (s[i] == '+' || s[i] == '-')) {
        n.negative = s[i] == '-';
        ++i;
    }
    while (i < len && s[i] == ' ') ++i;
    return i == len;
}

// A decimal text "[-]digits[.digits][e[+-]digits]" as a double. A value
// beyond the range of a double is an overflow; one too small for it is 0.
double decimalToDouble(std::string_view c) {
    double d = 0;
    auto r = std::from_chars(c.data(), c.data() + c.size(), d);
    // from_chars leaves d untouched when the value is out of range and reports too large and too
    // small with the same code, so the text has to be examined to tell them apart.
    if (r.ec != std::errc::result_out_of_range) return d;
    // Which side of the range: the power of ten of the first significant
    // digit decides.
    std::size_t i = c.empty() || c[0] != '-' ? 0 : 1;
    long long power = 0, whole = 0, fraction = 0, first = -1;
    bool found = false, point = false;
    for (; i < c.size() && c[i] != 'e' && c[i] != 'E'; ++i) {
        if (c[i] == '.') {
            point = true;
            continue;
        }
        if (!found && c[i] != '0') {
            found = true;
            // Before the point this is the digit's index, turned into a power once all whole
            // digits are counted; after it, it is already the negative power. "0.001" gives -3;
            // "123" gives index 0 and, with three whole digits, power 2.
            first = point ? -(fraction + 1) : whole;
        }
        if (point)
            ++fraction;
        else
            ++whole;
    }
    if (found) power = first < 0 ? first : whole - 1 - first;
    if (i < c.size()) {
        long long e = 0;
        bool negative = false;
        std::size_t j = i + 1;
        if (j < c.size() && (c[j] == '+' || c[j] == '-')) negative = c[j++] == '-';
        // Capped so that an exponent of any length fits a long long.
        for (; j < c.size(); ++j)
            if (e < 1000000000) e = e * 10 + (c[j] - '0');
        power += negative ? -e : e;
    }
    // "0.001e400" has power -3 + 400 = 397 and overflows; "1e-400" has power -400 and becomes 0.
    if (found && power > 0) throwError(err::kOverflow);
    return 0.0;
}

// Builds the text with "." as decimal point, which from_chars expects whatever the locale:
// "1.234,5E2" arrives as 1234 and 5 and becomes "1234.5e2", that is 123450. The sign is applied
// last.
double toDoubleExact(const NumberText& n) {
    std::string c = (n.whole.empty() ? "0" : n.whole);
    if (!n.fraction.empty()) c += "." + n.fraction;
    if (n.exponent != 0) c += "e" + std::to_string(n.exponent);
    double d = decimalToDouble(c);
    return n.negative ? -d : d;
}

[[noreturn]] void mismatch() {
    throwError(err::kTypeMismatch);
}

const std::string& trueText() {
    static const std::string t = "Verdadero";
    return t;
}
const std::string& falseText() {
    static const std::string f = "Falso";
    return f;
}

}  // namespace

namespace regional {

// Leaves out untouched when the text is no number. A well-formed number too large for a double
// throws instead of returning false.
bool parse(const std::string& text, double& out) {
    NumberText n;
    if (!scan(text, n)) return false;
    out = toDoubleExact(n);
    return true;
}

bool parseCurrency(const std::string& textIn, Currency& out) {
    NumberText n;
    if (!scan(textIn, n)) return false;
    // All the digits as one integer with `scale` decimals.
    std::string digits = n.whole + n.fraction;
    // The exponent shifts the decimal place: "1,5" has digits 15 and scale 1, "1,5E3" has scale
    // -2.
    long scale = static_cast<long>(n.fraction.size()) - n.exponent;
    // Zero leaves early because the steps below look for a significant digit, and "0E99" would
    // otherwise count as too long.
    if (digits.find_first_not_of('0') == std::string::npos) {
        out = Currency();
        return true;
    }
    if (scale < 4) {
        std::size_t significant = digits.size() - digits.find_first_not_of('0');
        // Checked before the zeros are appended, so a huge exponent throws instead of building a
        // huge string. The largest raw value has 19 digits. "1,5" has 2 digits and gains 3 zeros,
        // giving 15000.
        if (static_cast<long>(significant) + (4 - scale) > 19) throwError(err::kOverflow);
        digits.append(static_cast<std::size_t>(4 - scale), '0');
        scale = 4;
    }
    // The digits beyond four decimals are dropped, halves to even; the
    // leading zeros stay among them, so the first dropped digit is the one
    // right after the fourth decimal. More places dropped than there are
    // digits: less than half of the last kept place.
    auto drop = static_cast<std::size_t>(scale - 4);
    if (drop > digits.size()) {
        out = Currency();
        return true;
    }
    std::string kept = digits.substr(0, digits.size() - drop), dropped = digits.substr(kept.size());
    // With only zeros kept, find_first_not_of returns npos; min turns that into erasing the whole
    // string, and v stays 0.
    kept.erase(0, std::min(kept.find_first_not_of('0'), kept.size()));
    if (kept.size() > 19) throwError(err::kOverflow);
    unsigned __int128 v = 0;
    for (char c : kept) v = v * 10 + static_cast<unsigned>(c - '0');
    if (!dropped.empty()) {
        char firstDropped = dropped[0];
        bool restNonZero = dropped.find_first_not_of('0', 1) != std::string::npos;
        // An exact half rounds up only when v is odd: "2,00005" keeps 20000, while "2,00015" goes
        // from 20001 to 20002.
        if (firstDropped > '5' || (firstDropped == '5' && (restNonZero || (v % 2 == 1)))) ++v;
    }
    // The negative range reaches one further than the positive. The check follows the rounding,
    // which can itself push v past the limit.
    unsigned __int128 limit = n.negative ? static_cast<unsigned __int128>(INT64_MAX) + 1
                                         : static_cast<unsigned __int128>(INT64_MAX);
    if (v > limit) throwError(err::kOverflow);
    // Negated in 128 bits, because the magnitude of the lowest int64_t does not fit in an int64_t.
    int64_t raw =
        n.negative ? static_cast<int64_t>(-static_cast<__int128>(v)) : static_cast<int64_t>(v);
    out = Currency::fromRaw(raw);
    return true;
}

// Checks the grammar only, so "1E400" counts as numeric although parse throws overflow for it.
bool isNumeric(const std::string& text) {
    NumberText n;
    return scan(text, n);
}

std::string format(double d) {
    // Also catches negative zero, which would otherwise print as "-0".
    if (d == 0) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15G", d);
    std::string s = buf;
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

}  // namespace regional

// Reads the longest numeric start and ignores the rest: "1 2.5kg" gives 12.5, and "1,5" gives 1
// because the comma ends the number. Text without a number gives 0, but one beyond the range of a
// double still throws overflow.
double val(const std::string& input) {
    std::string s;
    for (char c : input)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') s += c;
    std::size_t i = 0, len = s.size();
    std::string c;
    if (i < len && (s[i] == '+' || s[i] == '-')) c += s[i++];
    std::size_t digitsStart = c.size();
    while (i < len && s[i] >= '0' && s[i] <= '9') c += s[i++];
    if (i < len && s[i] == '.') {
        c += s[i++];
        while (i < len && s[i] >= '0' && s[i] <= '9') c += s[i++];
    }
    bool anyDigit = c.find_first_of("0123456789", digitsStart) != std::string::npos;
    if (!anyDigit) return 0;
    if (i < len && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::string e = "e";
        std::size_t j = i + 1;
        if (j < len && (s[j] == '+' || s[j] == '-')) e += s[j++];
        std::size_t st = j;
        while (j < len && s[j] >= '0' && s[j] <= '9') e += s[j++];
        // The exponent is added only if it has digits, so "12E" reads as 12. The letter D has
        // already been replaced by "e", the form from_chars knows.
        if (j > st) c += e;
    }
    // The text is complete before it is read: "7." is read as "7.0".
    if (c.back() == '.') c += '0';
    std::string_view number = c;
    // from_chars accepts a leading minus but not a plus.
    if (number.front() == '+') number.remove_prefix(1);
    return decimalToDouble(number);
}

int32_t roundToInt32(double d) {
    // NaN would pass both range comparisons below, so it has to be stopped here.
    if (!std::isfinite(d)) throwError(err::kOverflow);
    double r = std::nearbyint(d);
    // Compared after rounding: 2147483647.4 still fits, 2147483647.5 rounds up to 2147483648 and
    // throws.
    if (r > 2147483647.0 || r < -2147483648.0) throwError(err::kOverflow);
    return static_cast<int32_t>(r);
}

int16_t roundToInt16(double d) {
    int32_t v = roundToInt32(d);
    if (v > 32767 || v < -32768) throwError(err::kOverflow);
    return static_cast<int16_t>(v);
}

// Empty counts as a number, matching its conversion to 0; null and objects do not.
bool Variant::isNumeric() const {
    switch (type()) {
        case VarType::Boolean:
        case VarType::Integer:
        case VarType::Long:
        case VarType::Double:
        case VarType::Currency:
        case VarType::Empty:
            return true;
        case VarType::String:
            return regional::isNumeric(*get<std::string>());
        default:
            return false;
    }
}

bool Variant::toBool() const {
    switch (type()) {
        case VarType::Empty:
            return false;
        case VarType::Null:
            throwError(err::kInvalidNull);
        case VarType::Boolean:
            return *get<bool>();
        case VarType::Integer:
            return *get<int16_t>() != 0;
        case VarType::Long:
            return *get<int32_t>() != 0;
        case VarType::Double:
            return *get<double>() != 0;
        case VarType::Currency:
            return !get<Currency>()->isZero();
        case VarType::String: {
            const std::string& s = *get<std::string>();
            std::string t = text::trim(s);
            // The Spanish words that toString writes and the English ones are both accepted, in
            // any case. Other text must read as a number, so "0,5" is true and an empty text is a
            // type mismatch.
            if (text::equalsNoCase(t, trueText()) || text::equalsNoCase(t, "True")) return true;
            if (text::equalsNoCase(t, falseText()) || text::equalsNoCase(t, "False")) return false;
            double d;
            if (regional::parse(s, d)) return d != 0;
            mismatch();
        }
        case VarType::Object:
            mismatch();
    }
    mismatch();
}

double Variant::toDouble() const {
    switch (type()) {
        case VarType::Empty:
            return 0;
        case VarType::Null:
            throwError(err::kInvalidNull);
        case VarType::Boolean:
            // True is -1 as a number, and the integer and Currency conversions inherit this
            // through their default branches.
            return *get<bool>() ? -1 : 0;
        case VarType::Integer:
            return *get<int16_t>();
        case VarType::Long:
            return *get<int32_t>();
        case VarType::Double:
            return *get<double>();
        case VarType::Currency:
            return get<Currency>()->toDouble();
        case VarType::String: {
            double d;
            if (!regional::parse(*get<std::string>(), d)) mismatch();
            return d;
        }
        case VarType::Object:
            mismatch();
    }
    mismatch();
}

int32_t Variant::toInt32() const {
    switch (type()) {
        case VarType::Integer:
            return *get<int16_t>();
        case VarType::Long:
            return *get<int32_t>();
        case VarType::Currency: {
            // halves to even on the exact fixed-point value
            int64_t raw = get<Currency>()->raw();
            // Division truncates towards zero and r takes the sign of raw, hence the two branches.
            // 3.5 gives q = 3 and half a unit left, and the odd q moves to 4; -2.5 gives q = -2,
            // which is even and stays.
            int64_t q = raw / Currency::kScale, r = raw % Currency::kScale;
            if (r < 0) {
                if (-2 * r > Currency::kScale || (-2 * r == Currency::kScale && q % 2 != 0)) --q;
            } else if (2 * r > Currency::kScale || (2 * r == Currency::kScale && q % 2 != 0)) {
                ++q;
            }
            if (q > INT32_MAX || q < INT32_MIN) throwError(err::kOverflow);
            return static_cast<int32_t>(q);
        }
        default:
            return roundToInt32(toDouble());
    }
}

int16_t Variant::toInt16() const {
    // Narrows the already rounded integer, so the value is rounded just once.
    int32_t v = toInt32();
    if (v > 32767 || v < -32768) throwError(err::kOverflow);
    return static_cast<int16_t>(v);
}

Currency Variant::toCurrency() const {
    switch (type()) {
        case VarType::Currency:
            return *get<Currency>();
        case VarType::Integer:
            return Currency::fromInt(*get<int16_t>());
        case VarType::Long:
            return Currency::fromInt(*get<int32_t>());
        case VarType::String: {
            Currency c;
            // Read straight from the digits, since a double cannot hold every 19-digit amount
            // exactly.
            if (!regional::parseCurrency(*get<std::string>(), c)) mismatch();
            return c;
        }
        default:
            return Currency::fromDouble(toDouble());
    }
}

std::string Variant::toString() const {
    switch (type()) {
        case VarType::Empty:
            return {};
        case VarType::Null:
            throwError(err::kInvalidNull);
        case VarType::Boolean:
            return *get<bool>() ? trueText() : falseText();
        case VarType::Integer:
            return std::to_string(*get<int16_t>());
        case VarType::Long:
            return std::to_string(*get<int32_t>());
        case VarType::Double:
            return regional::format(*get<double>());
        case VarType::Currency:
            return get<Currency>()->toString();
        case VarType::String:
            return *get<std::string>();
        case VarType::Object:
            mismatch();
    }
    mismatch();
}

// Null is a type mismatch here, not the invalid-null error of the other conversions.
ObjectPtr Variant::toObject() const {
    if (isEmpty()) return nullptr;
    if (auto* o = get<ObjectPtr>()) return *o;
    throwError(err::kTypeMismatch);
}

}  // namespace orv
