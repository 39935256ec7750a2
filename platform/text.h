#pragma once
// Text inside the program is code page 1252: one byte a character.
//
// Spanish literals are written in the (UTF-8) sources with the suffix _a and
// reach the program as code page 1252 bytes, converted at compile time:
//     using namespace orv::literals;
//     std::string titulo = "Inicializando Aplicación"_a;
// A literal holding a character that code page 1252 lacks does not compile.
//
// Code page 850 (OEM) is the code page of data files written by old DOS
// programs; UTF-8 is used only towards the terminal, the window toolkit and
// the file system.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace orv {

namespace detail {
// A UTF-8 string literal as a template argument.
template <std::size_t N>
struct Utf8Literal {
    char bytes[N]{};
    consteval Utf8Literal(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) bytes[i] = s[i];
    }
};

// Unicode code point of the code page 1252 characters 0x80 to 0x9F; 0 where
// the code page has no character.
inline constexpr char32_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Code page 1252 byte of a code point; -1 when the code page lacks it.
constexpr int cp1252FromCodePoint(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] == cp && cp != 0) return 0x80 + i;
    return -1;
}

template <std::size_t N>
struct Cp1252Literal {
    char bytes[N]{};
    std::size_t size = 0;
};

// Decodes the UTF-8 sequence that starts at s[i] (n bytes in all) into
// `cp` and moves `i` past it. A broken sequence gives false, with `i` moved
// past the bytes read of it (at least one).
constexpr bool decodeUtf8(const char* s, std::size_t n, std::size_t& i, char32_t& cp) {
    auto b = static_cast<unsigned char>(s[i]);
    std::size_t extra = 0;
    if (b < 0x80) {
        cp = b;
    } else if ((b & 0xE0) == 0xC0) {
        cp = b & 0x1F;
        extra = 1;
    } else if ((b & 0xF0) == 0xE0) {
        cp = b & 0x0F;
        extra = 2;
    } else if ((b & 0xF8) == 0xF0) {
        cp = b & 0x07;
        extra = 3;
    } else {
        ++i;
        return false;
    }
    for (std::size_t k = 1; k <= extra; ++k) {
        if (i + k >= n || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
            i += k;
            return false;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    }
    i += 1 + extra;
    return true;
}

template <std::size_t N>
consteval Cp1252Literal<N> toCp1252(const Utf8Literal<N>& in) {
    Cp1252Literal<N> out;
    std::size_t i = 0;
    while (i + 1 < N) {
        char32_t cp = 0;
        if (!decodeUtf8(in.bytes, N - 1, i, cp)) throw "invalid UTF-8 in a literal";
        int byte = cp1252FromCodePoint(cp);
        if (byte < 0) throw "character outside code page 1252 in a literal";
        out.bytes[out.size++] = static_cast<char>(byte);
    }
    return out;
}

template <Utf8Literal L>
inline constexpr auto kCp1252Of = toCp1252(L);
}  // namespace detail

namespace literals {
// "texto"_a: the literal as code page 1252 bytes.
template <detail::Utf8Literal L>
std::string operator""_a() {
    return std::string(detail::kCp1252Of<L>.bytes, detail::kCp1252Of<L>.size);
}
}  // namespace literals

namespace text {

namespace detail {
// The letter-case tables of code page 1252: a-z, the accented letters from
// 0xE0 (but the division sign 0xF7), and the pairs š Š, œ Œ, ž Ž, ÿ Ÿ.
constexpr std::array<unsigned char, 256> caseTable(bool toUpper) {
    std::array<unsigned char, 256> t{};
    for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
    auto pair = [&](int lo, int hi) {
        if (toUpper)
            t[lo] = static_cast<unsigned char>(hi);
        else
            t[hi] = static_cast<unsigned char>(lo);
    };
    for (int c = 'a'; c <= 'z'; ++c) pair(c, c - 32);
    for (int c = 0xE0; c <= 0xFE; ++c)
        if (c != 0xF7) pair(c, c - 32);
    pair(0x9A, 0x8A);
    pair(0x9C, 0x8C);
    pair(0x9E, 0x8E);
    pair(0xFF, 0x9F);
    return t;
}
inline constexpr std::array<unsigned char, 256> kUpper = caseTable(true);
inline constexpr std::array<unsigned char, 256> kLower = caseTable(false);
}  // namespace detail

// Letter case of code page 1252 (accented letters included: "ñ" and "Ñ").
inline char upperChar(char c) {
    return static_cast<char>(detail::kUpper[static_cast<unsigned char>(c)]);
}
inline char lowerChar(char c) {
    return static_cast<char>(detail::kLower[static_cast<unsigned char>(c)]);
}
std::string upper(std::string_view s);
std::string lower(std::string_view s);

// Blanks (space characters) at both ends removed; nothing else.
std::string trim(std::string_view s);
// The same as a view into `s`.
std::string_view trimView(std::string_view s);
std::string ltrim(std::string_view s);
std::string rtrim(std::string_view s);
// A text of blanks around an optional sign and at most `maxDigits` digits
// (leading zeros not counted) as the whole number it is; false, with
// `value` untouched, for any other text. The quick reading of the number
// fields of a data file, before the general one.
bool plainWhole(std::string_view s, std::size_t maxDigits, int64_t& value);

// Byte equality of two texts, inline for the short texts of keys and names.
inline bool sameBytes(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const std::size_t n = a.size();
    const char *p = a.data(), *q = b.data();
    auto same8 = [&](std::size_t i) {
        uint64_t x, y;
        std::memcpy(&x, p + i, 8);
        std::memcpy(&y, q + i, 8);
        return x == y;
    };
    if (n >= 8) {
        // Words of eight; the last one ends at the end, over the one before.
        for (std::size_t i = 0; i + 8 < n; i += 8)
            if (!same8(i)) return false;
        return same8(n - 8);
    }
    if (n >= 4) {
        uint32_t x, y, z, w;
        std::memcpy(&x, p, 4);
        std::memcpy(&y, q, 4);
        std::memcpy(&z, p + n - 4, 4);
        std::memcpy(&w, q + n - 4, 4);
        return x == y && z == w;
    }
    for (std::size_t i = 0; i < n; ++i)
        if (p[i] != q[i]) return false;
    return true;
}

// Comparison without regard to letter case.
inline bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    if (sameBytes(a, b)) return true;  // the usual case: the same letters
    for (std::size_t i = 0; i < a.size(); ++i)
        if (detail::kUpper[static_cast<unsigned char>(a[i])] !=
            detail::kUpper[static_cast<unsigned char>(b[i])])
            return false;
    return true;
}
// A hash of the text that ignores letter case: texts equal without regard
// to case have the same hash.
inline uint32_t hashNoCase(std::string_view s) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (char c : s) h = (h ^ detail::kUpper[static_cast<unsigned char>(c)]) * 16777619u;
    return h;
}

// Position (from 1) of `what` in `s` at or after `start` (from 1); 0 when
// absent. An empty `what` is found at `start` when start <= len + 1.
std::size_t find(std::string_view s, std::string_view what, std::size_t start = 1,
                 bool caseSensitive = true);

// Basic-style text pieces: positions from 1; out-of-range counts are clipped.
std::string left(std::string_view s, std::size_t n);
std::string right(std::string_view s, std::size_t n);
std::string mid(std::string_view s, std::size_t start, std::size_t n = std::string_view::npos);

// Code page 850 <-> 1252, one character for one: the length is kept and a
// character with no counterpart becomes kNoCounterpart.
inline constexpr char kNoCounterpart = '?';
std::string oemToAnsi(std::string_view oem);
std::string ansiToOem(std::string_view ansi);

// Code page 1252 <-> UTF-8. The five bytes that code page 1252 leaves
// undefined, and UTF-8 characters it lacks, become kNoCounterpart.
std::string toUtf8(std::string_view cp1252);
std::string fromUtf8(std::string_view utf8);

}  // namespace text
}  // namespace orv
