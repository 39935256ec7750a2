#pragma once
// Host text: a line folded to upper-case printable characters of code page
// 1252, accents removed and "Ñ" kept, one character for one so that the
// length never changes. Every data-file line is folded before it is
// classified, and every barcode-data record before it is written (in its OEM
// form).
//
// The folding, code by code:
//   0-31, '"', '\'', '[', ']', '^', '`', '{', '|', '}', '~', 127 -> blank
//   'a'-'z' -> 'A'-'Z'; every other code below 128 unchanged
//   euro sign -> 'E'; ¥ Ð Ñ ñ -> 'Ñ'; À-Æ à-æ -> 'A'; È-Ë è-ë -> 'E';
//   Ì-Ï ì-ï -> 'I'; Ò-Ö ò-ö ð -> 'O'; Ù-Ü ù-ü -> 'U'; ¢ © Ç ç -> 'C';
//   £ -> 'L'; Ý ý ÿ -> 'Y'; ® -> 'R'; × -> 'X'; Ø ø -> '0' (zero);
//   Þ þ -> 'P'; ß -> 'B'; ÷ -> '/'; every other code from 128 up -> blank
#include <array>
#include <initializer_list>
#include <string>

namespace orv {

namespace detail {

// The folding above as a table of the 256 codes, made at compile time.
constexpr std::array<unsigned char, 256> tablaHost() {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 128; ++c) t[c] = static_cast<unsigned char>(c);
    for (int c = 0; c < 32; ++c) t[c] = ' ';
    for (int c : {34, 39, 91, 93, 94, 96}) t[c] = ' ';
    for (int c = 97; c <= 122; ++c) t[c] = static_cast<unsigned char>(c - 32);
    for (int c = 123; c <= 127; ++c) t[c] = ' ';

    for (int c = 128; c < 256; ++c) t[c] = ' ';
    auto rango = [&t](int desde, int hasta, char a) {
        for (int c = desde; c <= hasta; ++c) t[c] = static_cast<unsigned char>(a);
    };
    auto codigos = [&t](std::initializer_list<int> cs, int a) {
        for (int c : cs) t[c] = static_cast<unsigned char>(a);
    };
    codigos({128}, 'E');
    codigos({165, 208, 209, 241}, 209);  // Ñ
    rango(192, 198, 'A');
    rango(224, 230, 'A');
    rango(200, 203, 'E');
    rango(232, 235, 'E');
    rango(204, 207, 'I');
    rango(236, 239, 'I');
    rango(210, 214, 'O');
    rango(242, 246, 'O');
    rango(217, 220, 'U');
    rango(249, 252, 'U');
    codigos({162, 169, 199, 231}, 'C');
    codigos({163}, 'L');
    codigos({221, 253, 255}, 'Y');
    codigos({174}, 'R');
    codigos({215}, 'X');
    codigos({216, 248}, '0');
    codigos({222, 254}, 'P');
    codigos({223}, 'B');
    codigos({240}, 'O');
    codigos({247}, '/');
    return t;
}

inline constexpr auto kTablaHost = tablaHost();

}  // namespace detail

// The host character of one code page 1252 character.
inline char charHost(char c) {
    return static_cast<char>(detail::kTablaHost[static_cast<unsigned char>(c)]);
}

// Folds `texto` in place; true (nothing in the folding can fail).
bool booConvertir_Cadena_HOST(std::string& texto);

// Folds `texto` in place and returns the folded text in the OEM code page
// (850); "" when the folding did not succeed.
std::string strConvertir_Cadena_HOST_OEM(std::string& texto);

}  // namespace orv
