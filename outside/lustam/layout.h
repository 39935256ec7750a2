#pragma once
// The loaded form of a record-layout file (docs/layout-format.md): records,
// their fields, and which record a line is.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orv::lustam {

enum class FieldType { Text, Number, NumberOrBlank, SignedNumber };

struct Field {
    std::string name;
    int32_t start = 0;  // from 1
    int32_t width = 0;
    FieldType type = FieldType::Text;
    std::vector<std::string> objects;     // form objects of the raw field set
    std::optional<std::string> constant;  // exactly `width` characters
    std::string key;                      // value key of the barcode records

    int32_t end() const { return start + width - 1; }  // last position
    bool belongsTo(const std::string& object) const;   // "" matches every field
};

struct Record {
    std::string name;
    int32_t length = 0;
    std::vector<std::size_t> selector;  // indexes into `fields`
    std::vector<Field> fields;          // in line order, covering 1..length

    // The field of that name (of that form object unless `object` is ""),
    // or nullptr.
    const Field* field(const std::string& name, const std::string& object = {}) const;
    // True when every selector field holds its constant in the line.
    bool selects(const std::string& line) const;
};

struct Layout {
    std::vector<Record> records;  // in file order

    const Record* record(const std::string& name) const;
    // The record of the line: the first with a selector that selects it.
    const Record* recordOf(const std::string& line) const;
    // The field for reading or setting a line: of the line's record, or for
    // a line of no record the first record in file order that has it.
    const Field* fieldOf(const std::string& line, const std::string& name,
                         const std::string& object) const;
};

// A fault of a layout file: the line (from 1; 0 for the file as a whole)
// and what is wrong there.
struct LayoutFault {
    int32_t line = 0;
    std::string text;
};

// Reads the lines of a layout file. On success fills `out` and gives
// nothing; on the first fault gives it, and `out` is left unchanged.
std::optional<LayoutFault> parseLayout(const std::vector<std::string>& lines, Layout& out);

}  // namespace orv::lustam
