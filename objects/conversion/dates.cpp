/*
 * Splits, checks and rewrites day-month-year texts. DescomponerFecha is the lenient reader: it
 * picks digits out of the text and gives three numbers without checking that they form a date.
 * strFormatoFecha is the strict one and gives "DD-MM-YYYY" or the empty text. strNormalizarFecha
 * joins them: lenient reading, calendar check, then the strict formatter for the final text.
 */
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "objects/conversion/FuncConversionYColecciones.h"
#include "platform/failure.h"
#include "platform/text.h"

namespace orv {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isSeparator(char c) {
    return c == '-' || c == '/' || c == '.';
}

// A text of digits as a whole number; "" is 0. Throws std::out_of_range
// beyond 32 bits.
int32_t wholeNumber(const std::string& digits) {
    if (digits.empty()) return 0;
    long long v = 0;
    for (char c : digits) {
        v = v * 10 + (c - '0');
        // Tested after each digit, so v stays far below the limit of long long however long the
        // text is.
        if (v > INT32_MAX) throw std::out_of_range("date part");
    }
    return static_cast<int32_t>(v);
}

// Two-digit years: 0 to 50 fall in 2000-2050 and 51 to 99 in 1951-1999, so 24 gives 2024 and 87
// gives 1987. Other values pass unchanged.
int32_t yearWindow(int32_t y) {
    if (y >= 0 && y <= 50) return y + 2000;
    if (y >= 51 && y <= 99) return y + 1900;
    return y;
}

bool isCalendarDate(int32_t d, int32_t m, int32_t y) {
    // The month must be checked before kDays[m - 1] is read; 0 or 13 would index outside the
    // table.
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1) return false;
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2000 is a leap year (divisible by 400), 1900 is not.
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    int days = kDays[m - 1] + (m == 2 && leap ? 1 : 0);
    return d <= days;
}

std::string printed(int32_t d, int32_t m, int32_t y) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", int(d), int(m), int(y));
    return buf;
}

}  // namespace

// Moves the pieces by position without looking at them: "31122024" gives "20241231". Any length
// other than 8 after trimming gives the empty text.
std::string strFechaAAAAMMDD(const std::string& p_strFecha) {
    std::string s = text::trim(p_strFecha);
    if (s.size() != 8) return {};
    return s.substr(4, 4) + s.substr(2, 2) + s.substr(0, 2);
}

void DescomponerFecha(const std::string& p_strFecha, int32_t& p_lngDia, int32_t& p_lngMes,
                      int32_t& p_lngAnno) {
    // Zeroed first, and set again only once all three parts have been read, so a part that is too
    // large leaves 0, 0, 0.
    p_lngDia = p_lngMes = p_lngAnno = 0;
    quietly([&] {
        std::string s = p_strFecha;
        bool allDigits = !s.empty();
        for (char c : s) allDigits = allDigits && isDigit(c);
        // Digits alone get separators put in: "010224" becomes "01-02-24" and "01022024" becomes
        // "01-02-2024". Other lengths stay whole and land in the day.
        if (allDigits && (s.size() == 6 || s.size() == 8))
            s = s.substr(0, 2) + "-" + s.substr(2, 2) + "-" + s.substr(4);

        std::string parts[3];
        int separators = 0;
        for (char c : s) {
            if (isDigit(c))
                parts[separators] += c;
            else if (isSeparator(c) && separators < 2)
                ++separators;
        }
        // A missing year reads as 0 and the window makes it 2000, so callers can't take a year
        // other than 0 as proof that one was given.
        int32_t d = wholeNumber(parts[0]), m = wholeNumber(parts[1]),
                y = yearWindow(wholeNumber(parts[2]));
        p_lngDia = d;
        p_lngMes = m;
        p_lngAnno = y;
    });
}

std::string strNormalizarFecha(const std::string& p_strFecha) {
    std::string resultado;
    quietly([&] {
        std::string s = text::trim(p_strFecha);
        if (s.empty()) return;
        int32_t d, m, y;
        DescomponerFecha(s, d, m, y);
        if (!isCalendarDate(d, m, y)) return;
        char buf[48];
        // The year is padded to four digits so that strFormatoFecha takes it as complete and
        // doesn't apply the two-digit window again.
        std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", int(d), int(m), int(y));
        resultado = strFormatoFecha(buf);
    });
    return resultado;
}

std::string strFormatoFecha(const std::string& p_strFecha) {
    std::string resultado;
    quietly([&] {
        std::string s = text::trim(p_strFecha);
        std::vector<std::string> parts(1);
        // Unlike DescomponerFecha, one foreign character, inner blanks included, ends the attempt
        // with the empty text.
        for (char c : s) {
            if (isSeparator(c))
                parts.emplace_back();
            else if (isDigit(c))
                parts.back() += c;
            else
                return;
        }
        if (parts.size() != 3) return;
        // Day and month take one or two digits, the year one to four, which also keeps wholeNumber
        // from overflowing.
        for (std::size_t i = 0; i < 3; ++i)
            if (parts[i].empty() || parts[i].size() > (i < 2 ? 2u : 4u)) return;
        int32_t d = wholeNumber(parts[0]), m = wholeNumber(parts[1]), y = wholeNumber(parts[2]);
        // The window depends on the digits typed, not on the value: "1/2/24" gives "01-02-2024",
        // while "1/2/0024" keeps the year 24.
        if (parts[2].size() <= 2) y = yearWindow(y);
        if (isCalendarDate(d, m, y)) resultado = printed(d, m, y);
    });
    return resultado;
}

}  // namespace orv
