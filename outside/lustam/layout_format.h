#pragma once
// Constants of the record-layout file format; the format itself is
// described in docs/layout-format.md.
#include <cstdint>

namespace orv::lustam::format {

inline constexpr char kSeparator = '|';
inline constexpr char kListSeparator = ',';  // in selectors and object lists
inline constexpr char kComment = '#';
inline constexpr char kQuote = '"';       // around a constant that keeps its blanks
inline constexpr char kMinus = '-';       // first character of a negative NS field
inline constexpr char kMisfitMark = '*';  // fills a field whose value cannot be written

inline constexpr const char* kRecordKind = "REGISTRO";
inline constexpr const char* kFieldKind = "CAMPO";

// Fields of a record line.
inline constexpr int kRecordFields = 5;
inline constexpr int kRecordName = 2;
inline constexpr int kRecordLength = 3;
inline constexpr int kRecordSelector = 4;

// Fields of a field line.
inline constexpr int kFieldFields = 9;
inline constexpr int kFieldName = 2;
inline constexpr int kFieldStart = 3;
inline constexpr int kFieldWidth = 4;
inline constexpr int kFieldType = 5;
inline constexpr int kFieldObjects = 6;
inline constexpr int kFieldConstant = 7;
inline constexpr int kFieldKey = 8;

// Field types.
inline constexpr const char* kTypeText = "A";
inline constexpr const char* kTypeNumber = "N";
inline constexpr const char* kTypeNumberOrBlank = "NB";
inline constexpr const char* kTypeSignedNumber = "NS";  // "NB" with a "-" for a negative

// Lengths, starts and widths are whole numbers from 1 to this.
inline constexpr int32_t kMaxPosition = 32767;

}  // namespace orv::lustam::format
