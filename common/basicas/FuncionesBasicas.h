#pragma once
// FuncionesBasicas: the stateless helpers for texts, numbers, INI files,
// folders, code pages and collections that Tesmun, Dravun and the program
// compile in.
//
// No procedure shows a message box. A procedure that meets a failure gives
// what it holds at that moment, as told at each declaration; only
// strSustituirString lets a failure (the overflow of its count) reach its
// caller.
//
// Texts are code page 1252. Paths use "/" between folders.
//
// Lists of fields and keys (intTrocear, INI_intLeerSeccion) are vectors
// indexed from 0: field k (counting from 1) is element k - 1. Where nothing
// was found the vector holds one empty element, so it is never empty after
// a call; the count returned is the number of fields.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/collection.h"
#include "platform/variant.h"

namespace orv {

// ---- Text tests and paths ----

// True when the text, without blanks at both ends, is empty.
bool booStrVacio(const std::string& p_strString);

// The path without blanks at both ends, with a "/" added unless it already
// ends in one ("" gives "/"). The letter case is kept as it is.
std::string strAddBS(const std::string& p_strPath);

// True when something (a file or a folder) exists at the path; False for a
// blank path, which is not looked up.
bool booExisteFile(const std::string& p_strFile);

// Empty for a blank path; otherwise the path itself as a text. There are no
// short path names here, so the path is the short name.
Variant strGetShortFileName(const std::string& p_strFileName);

// ---- Alignment ----
// Each uses only the first character of the fill text. A negative width, or
// an empty fill text where padding is needed, gives the text unchanged.

// Numbers: a leading "+" or "-" is set aside and the field is width - 1
// (a width of 0 with a sign gives the text unchanged); the result is the
// sign followed by the field. The characters are not checked.
// Der: filled on the left, or the rightmost characters kept:
//   ("-12", 5, "0") -> "-0012", ("12345", 3, "0") -> "345".
std::string strAlinNumeroDer(const std::string& p_strNumero, int16_t p_intLong,
                             const std::string& p_strCarRelleno);
// Izq: filled on the right, or the leftmost characters kept: ("+7", 4) -> "+700".
std::string strAlinNumeroIzq(const std::string& p_strNumero, int16_t p_intLong,
                             const std::string& p_strCarRelleno);

// Texts, no sign handling. Izq fills on the right and keeps the leftmost
// characters; Der fills on the left and keeps the rightmost.
std::string strAlinCadenaIzq(const std::string& p_strCadena, int16_t p_longitud,
                             const std::string& p_strCarRelleno);
std::string strAlinCadenaDer(const std::string& p_strCadena, int16_t p_longitud,
                             const std::string& p_strCarRelleno);
// Centred: of the padding p, the right side gets p / 2 rounded with halves
// to even and the left side the rest (p = 1: all left; 3: 1 left, 2 right;
// 5: 3 left, 2 right). A text too long keeps its leftmost characters.
std::string strAlinCadenaCen(const std::string& p_strCadena, int16_t p_longitud,
                             const std::string& p_strCarRelleno);

// ---- Numbers ----

// a when a >= b, else b; dblMin: b when a > b, else a. On a tie both give
// the first argument.
double dblMax(double p_dblNumero1, double p_dblNumero2);
double dblMin(double p_dblNumero1, double p_dblNumero2);

// x rounded to the decimals (negative: to tens, hundreds...), halves upward
// towards plus infinity (-2.5 gives -2). A whole x with decimals >= 0 comes
// back unchanged. The result is a Double in the Variant, or Empty when the
// scaling overflows.
Variant dblRound(double p_dblNumero, int16_t p_intDecimales);

// ---- Splitting and replacing ----

// Splits the line at each occurrence of the separator (exact comparison; it
// may have several characters) into p_strDestino and gives the number of
// fields. A separator at the very end adds no empty field; one at the start,
// or two adjacent ones, give empty fields. An empty line gives 0 and one
// empty element. An empty separator does not split: a non-empty line is one
// field. A line of more than 32,767 characters gives 0 and leaves the
// vector untouched; the split stops at 32,767 fields.
int16_t intTrocear(const std::string& p_strLinea, const std::string& p_strSeparador,
                   std::vector<std::string>& p_strDestino);

// Replaces the searched text by the replacement in a copy of p_strDonde,
// case-sensitively or without regard to case, and gives the copy. Each
// search starts where the last replacement was inserted, so the inserted
// text is searched again (two blanks by one, unlimited, leaves one blank of
// each run). p_intVeces is the number of searches left: it is decremented
// after every search, the last unsuccessful one included, and written back;
// the replacing stops when it reaches 0 or nothing more is found; a
// negative count means no limit. An empty text gives ""; an empty searched
// text or a count of 0 gives the text unchanged.
// Throws RuntimeError (overflow) when the count would pass -32,768, which
// also ends a replacement that keeps finding its own insertion.
std::string strSustituirString(const std::string& p_strDonde, const std::string& p_strOrigen,
                               const std::string& p_strDestino, bool p_booCaseSensitive,
                               int16_t& p_intVeces);

// ---- INI files ----

// The key names of the section in file order (element 0 the first) and
// their number; 0 for a missing file or section. The names come through a
// list of 4,096 characters in which each name is ended by a NUL character:
// a section whose names exceed it gives the names that fit, the last one
// possibly cut.
int16_t INI_intLeerSeccion(const std::string& p_strFichero, const std::string& p_strSeccion,
                           std::vector<std::string>& p_strEntradas);

// The value of the key, cut to 254 characters; a missing file, section or
// key gives the default without its trailing blanks (also cut to 254).
std::string INI_strLeerString(const std::string& p_strFichero, const std::string& p_strSeccion,
                              const std::string& p_strEntrada, const std::string& p_strDefecto);

// Writes the key (see platform/ini.h): 1 on success, 0 when the file cannot
// be written or a name or the value holds a line break.
int16_t INI_intEscribirString(const std::string& p_strFichero, const std::string& p_strSeccion,
                              const std::string& p_strEntrada, const std::string& p_strValor);

// ---- Folders, names, waiting ----

// The temporary folder ($TMPDIR when it names a folder, else /tmp) ending in
// "/"; "" on a failure.
std::string strGetTempPath();
// The system's own folder and its library folder, fixed here: "/" and
// "/usr/lib".
std::string strGetWindowsDirectory();
std::string strGetSystemDirectory();
// The machine's host name; "" when it cannot be had.
std::string strGetComputerName();
// Suspends the calling thread for the milliseconds (nothing for 0 or less).
void Parar(int32_t p_lngMilliseconds);

// ---- Code pages ----

// The text converted from the OEM code page (850) to code page 1252, and
// back; one character for one, so the length is kept.
std::string strOemToAnsi(const std::string& p_strOEM);
std::string strAnsiToOem(const std::string& p_strANSI);

// ---- Collections ----

// Empties the collection and gives the number of items it held; 0 for a
// null reference. A removal that fails is skipped.
int32_t lngClearColeccion(CollectionPtr& p_col);
// As lngClearColeccion, then releases the caller's reference (p_col becomes
// null).
int32_t lngBorrarColeccion(CollectionPtr& p_col);

}  // namespace orv
