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
#include <string>

namespace orv {

// The host character of one code page 1252 character.
char charHost(char c);

// Folds `texto` in place; true (nothing in the folding can fail).
bool booConvertir_Cadena_HOST(std::string& texto);

// Folds `texto` in place and returns the folded text in the OEM code page
// (850); "" when the folding did not succeed.
std::string strConvertir_Cadena_HOST_OEM(std::string& texto);

}  // namespace orv
