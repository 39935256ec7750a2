/*
 * Works on strings of one byte per character in code page 1252: case, trimming, 1-based searching
 * and cutting, whole numbers, and conversion to and from code page 850 and UTF-8. Case and code
 * page 850 go through 256-entry tables, so the result has the length of the input and positions
 * carry over. A character that the target cannot hold becomes kNoCounterpart instead of failing
 * the call.
 */
#include "platform/text.h"

#include <iconv.h>

#include <cstring>
#include <mutex>

namespace orv::text {

namespace {

char32_t codePointOf1252(unsigned char b) {
    // Outside 0x80 to 0x9F a byte of code page 1252 equals its code point.
    if (b >= 0x80 && b <= 0x9F) return orv::detail::kCp1252High[b - 0x80];
    return b;
}

// Code page 850 decoded through iconv once, kept as two translation tables.
struct OemTables {
    std::array<char, 256> toAnsi{};
    std::array<char, 256> toOem{};
    OemTables() {
        toAnsi.fill(kNoCounterpart);
        toOem.fill(kNoCounterpart);
        char32_t oemCodePoint[256] = {};
        iconv_t cd = iconv_open("UTF-32LE", "IBM850");
        for (int b = 0; b < 256; ++b) {
            // This value marks a byte without a character. When iconv_open fails, the bytes from
            // 128 up all keep it, while the loop further down still fills in ASCII.
            oemCodePoint[b] = 0xFFFFFFFF;
            if (cd == reinterpret_cast<iconv_t>(-1)) continue;
            char in = static_cast<char>(b);
            unsigned char out[8] = {};
            char* pin = &in;
            char* pout = reinterpret_cast<char*>(out);
            size_t inLeft = 1, outLeft = sizeof out;
            // Returns the converter to its initial state, so a byte that failed cannot affect the
            // next one.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            // The output has room for 8 bytes and one UTF-32 character takes 4, so outLeft == 4
            // means exactly one character came out.
            if (iconv(cd, &pin, &inLeft, &pout, &outLeft) != static_cast<size_t>(-1) &&
                outLeft == 4)
                oemCodePoint[b] =
                    out[0] | (out[1] << 8) | (out[2] << 16) | (static_cast<char32_t>(out[3]) << 24);
        }
        if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
        for (int b = 0; b < 128; ++b) oemCodePoint[b] = static_cast<char32_t>(b);
        // The two code pages are joined through the code point they share, which fills both
        // directions at once. Entries not reached keep kNoCounterpart.
        for (int o = 0; o < 256; ++o) {
            int a = orv::detail::cp1252FromCodePoint(oemCodePoint[o]);
            if (a >= 0) {
                toAnsi[o] = static_cast<char>(a);
                toOem[a] = static_cast<char>(o);
            }
        }
    }
};

const OemTables& oemTables() {
    static const OemTables t;
    return t;
}

template <class Byte>
std::string mapBytes(std::string_view s, const std::array<Byte, 256>& table) {
    std::string r(s.size(), ' ');
    for (std::size_t i = 0; i < s.size(); ++i)
        r[i] = static_cast<char>(table[static_cast<unsigned char>(s[i])]);
    return r;
}

// mapBytes for a table that keeps the ASCII characters (0 to 127) as they
// are, as both code-page tables do: eight characters at a time are copied
// while none of them is beyond ASCII.
std::string mapBeyondAscii(std::string_view s, const std::array<char, 256>& table) {
    std::string r(s);
    char* p = r.data();
    const std::size_t n = r.size();
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t x;
        // Copied with memcpy since p + i need not be aligned for a uint64_t. The mask then tests
        // the top bit of each of the eight bytes, which is set only beyond ASCII.
        std::memcpy(&x, p + i, 8);
        if (x & 0x8080808080808080ull)
            for (std::size_t k = i; k < i + 8; ++k) p[k] = table[static_cast<unsigned char>(p[k])];
    }
    for (; i < n; ++i) p[i] = table[static_cast<unsigned char>(p[i])];
    return r;
}

bool isBlank(char c) {
    return c == ' ';
}

}  // namespace

std::string upper(std::string_view s) {
    return mapBytes(s, detail::kUpper);
}
std::string lower(std::string_view s) {
    return mapBytes(s, detail::kLower);
}

std::string ltrim(std::string_view s) {
    std::size_t b = 0;
    while (b < s.size() && isBlank(s[b])) ++b;
    return std::string(s.substr(b));
}

std::string rtrim(std::string_view s) {
    std::size_t e = s.size();
    while (e > 0 && isBlank(s[e - 1])) --e;
    return std::string(s.substr(0, e));
}

std::string trim(std::string_view s) {
    return std::string(trimView(s));
}

// Accepts blanks around the number, one sign and digits, nothing else; value is written only on
// success. Leading zeros do not count towards maxDigits: " -007 " with maxDigits 1 gives -7. With
// maxDigits up to 18 the sum cannot overflow an int64_t.
bool plainWhole(std::string_view s, std::size_t maxDigits, int64_t& value) {
    const char* p = s.data();
    const char* e = p + s.size();
    while (p < e && *p == ' ') ++p;
    while (e > p && e[-1] == ' ') --e;
    if (p == e) return false;
    bool negative = false;
    if (*p == '-' || *p == '+') negative = *p++ == '-';
    if (p == e) return false;
    while (p < e && *p == '0') ++p;
    if (static_cast<std::size_t>(e - p) > maxDigits) return false;
    int64_t n = 0;
    for (; p < e; ++p) {
        // A character below '0' wraps to a large unsigned number, so the one comparison refuses
        // everything that is not a digit.
        const auto digit = static_cast<unsigned>(*p - '0');
        if (digit > 9) return false;
        n = n * 10 + digit;
    }
    value = negative ? -n : n;
    return true;
}

// The result is a view into the caller's bytes, so it must not outlive them.
std::string_view trimView(std::string_view s) {
    std::size_t b = 0, e = s.size();
    // The blanks that pad a field to its width eight at a time, then one by
    // one.
    constexpr uint64_t kEightBlanks = 0x2020202020202020ull;
    while (e >= 8) {
        uint64_t word;
        std::memcpy(&word, s.data() + e - 8, 8);
        if (word != kEightBlanks) break;
        e -= 8;
    }
    while (e > b && isBlank(s[e - 1])) --e;
    while (b < e && isBlank(s[b])) ++b;
    return s.substr(b, e - b);
}

std::size_t find(std::string_view s, std::string_view what, std::size_t start, bool caseSensitive) {
    // Positions count from 1 and 0 means not found: "bc" in "abcabc" from 3 gives 5. A start of
    // size + 1 is allowed, and there only an empty text is found.
    if (start < 1) start = 1;
    if (start > s.size() + 1) return 0;
    if (caseSensitive) {
        auto p = s.find(what, start - 1);
        return p == std::string_view::npos ? 0 : p + 1;
    }
    // upper maps byte for byte, so a position in us is the same position in s.
    std::string us = upper(s), uw = upper(what);
    auto p = us.find(uw, start - 1);
    return p == std::string::npos ? 0 : p + 1;
}

std::string left(std::string_view s, std::size_t n) {
    return std::string(s.substr(0, n));
}

std::string right(std::string_view s, std::size_t n) {
    // Without this, size() - n would wrap around for an n beyond the length.
    if (n >= s.size()) return std::string(s);
    return std::string(s.substr(s.size() - n));
}

std::string mid(std::string_view s, std::size_t start, std::size_t n) {
    // A start of 0 reads as 1, and an n past the end gives what is left: mid("abcdef", 3, 2) is
    // "cd", with 9 it is "cdef".
    if (start < 1) start = 1;
    if (start > s.size()) return {};
    return std::string(s.substr(start - 1, n));
}

std::string oemToAnsi(std::string_view oem) {
    return mapBeyondAscii(oem, oemTables().toAnsi);
}
std::string ansiToOem(std::string_view ansi) {
    return mapBeyondAscii(ansi, oemTables().toOem);
}

std::string toUtf8(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size() + cp1252.size() / 4);
    for (char ch : cp1252) {
        char32_t cp = codePointOf1252(static_cast<unsigned char>(ch));
        // A 0 from the table for a byte other than NUL means that the byte has no character.
        if (cp == 0 && ch != '\0') cp = static_cast<unsigned char>(kNoCounterpart);
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            // Two bytes carry 5 and 6 bits: 0xE9 becomes 0xC3 0xA9.
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

std::string fromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = 0;
        // decodeUtf8 has to move i forward even when it fails, as nothing else in the loop does.
        int a = orv::detail::decodeUtf8(utf8.data(), utf8.size(), i, cp)
                    ? orv::detail::cp1252FromCodePoint(cp)
                    : -1;
        out += a < 0 ? kNoCounterpart : static_cast<char>(a);
    }
    return out;
}

}  // namespace orv::text
