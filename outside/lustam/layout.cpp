/*
 * Turns the lines of a layout file into records and fields, and finds the record that a data line
 * belongs to. parseLayout feeds a Parser line by line; a record stays open while its fields arrive
 * and is checked as a whole when the next record or the end of the file closes it. After the last
 * one findLead builds an index over a constant that the selecting records share, and recordOf uses
 * it to skip most comparisons. The order of the file counts throughout: the first record whose
 * selector matches takes the line.
 */
#include "outside/lustam/layout.h"

#include <algorithm>

#include "outside/lustam/field_text.h"
#include "outside/lustam/layout_format.h"
#include "platform/text.h"

namespace orv::lustam {

using namespace orv::literals;
namespace f = format;

// An empty name accepts every field, even one that lists no objects; a given name never accepts
// such a field.
bool Field::belongsTo(const std::string& object) const {
    if (object.empty()) return true;
    return std::any_of(objects.begin(), objects.end(),
                       [&](const std::string& o) { return text::equalsNoCase(o, object); });
}

// The result points into `fields` and is valid only while that vector stays unchanged.
const Field* Record::field(const std::string& name, const std::string& object) const {
    for (const auto& fd : fields)
        if (text::equalsNoCase(fd.name, name) && fd.belongsTo(object)) return &fd;
    return nullptr;
}

// All the selector fields must hold their constants. A record without a selector is never found by
// content, only by name.
bool Record::selects(std::string_view line) const {
    if (selector.empty()) return false;
    for (std::size_t i : selector) {
        const Field& fd = fields[i];
        // Reading the constant unchecked relies on closeRecord, which lets only fields with a
        // constant into the selector.
        if (!text::sameBytes(cutField(line, fd), *fd.constant)) return false;
    }
    return true;
}

const Record* Layout::record(const std::string& name) const {
    for (const auto& r : records)
        if (text::equalsNoCase(r.name, name)) return &r;
    return nullptr;
}

// With a lead, the text at one place in the line picks a group, and only the records of that group
// are tested in full. If the records hold "1", "2" and "2" there, a line with "2" tests the second
// record, then the third, and never the first.
const Record* Layout::recordOf(std::string_view line) const {
    if (lead) {
        std::string_view constant;
        // substr throws for a start past the end of the line. A line too short for the lead leaves
        // an empty or shortened text, which equals no constant of the full width.
        if (static_cast<std::size_t>(lead->start - 1) < line.size())
            constant = line.substr(static_cast<std::size_t>(lead->start - 1),
                                   static_cast<std::size_t>(lead->width));
        for (const auto& [value, indexes] : lead->records) {
            if (!text::sameBytes(value, constant)) continue;
            for (std::size_t i : indexes)
                if (records[i].selects(line)) return &records[i];
            // The groups have distinct values, so once one has matched, no later group can hold
            // the record.
            return nullptr;
        }
        return nullptr;
    }
    for (const auto& r : records)
        if (r.selects(line)) return &r;
    return nullptr;
}

// Looks for a position and width at which every record with a selector has a selector field, and
// groups those records by their constant there. Must run when the records are complete, since it
// stores their indexes and copies the constants.
void Layout::findLead() {
    lead.reset();
    const Record* first = nullptr;
    for (const auto& r : records)
        if (!r.selector.empty()) {
            first = &r;
            break;
        }
    if (!first) return;
    // The candidates: the selector fields of the first record with one.
    for (std::size_t candidate : first->selector) {
        const Field& c = first->fields[candidate];
        Lead l{c.start, c.width, {}};
        bool everyRecord = true;
        for (std::size_t i = 0; i < records.size() && everyRecord; ++i) {
            const Record& r = records[i];
            // Such a record matches no line, so it need not have the shared field and is left out
            // of the groups.
            if (r.selector.empty()) continue;
            // Compared by place, not by name: the records may call the field differently and give
            // it different constants.
            auto same = std::find_if(r.selector.begin(), r.selector.end(), [&](std::size_t k) {
                return r.fields[k].start == c.start && r.fields[k].width == c.width;
            });
            if (same == r.selector.end()) {
                everyRecord = false;
                break;
            }
            const std::string& value = *r.fields[*same].constant;
            auto group = std::find_if(l.records.begin(), l.records.end(),
                                      [&](const auto& g) { return g.first == value; });
            if (group == l.records.end()) group = l.records.insert(l.records.end(), {value, {}});
            // Indexes are added in rising order, so within a group the earlier record is still
            // tried first, as in the plain search of recordOf.
            group->second.push_back(i);
        }
        if (everyRecord) {
            // The first candidate that fits is taken. When none fits, lead stays empty and
            // recordOf tests the records one after another.
            lead = std::move(l);
            return;
        }
    }
}

const Field* Layout::fieldOf(std::string_view line, const std::string& name,
                             const std::string& object) const {
    // A recognised line is searched in its own record only: a field missing there gives null even
    // if another record has it. The search through all records serves lines of no record.
    if (const Record* r = recordOf(line)) return r->field(name, object);
    for (const auto& r : records)
        if (const Field* fd = r.field(name, object)) return fd;
    return nullptr;
}

namespace {

// The fields of a line cut at every separator, untrimmed.
std::vector<std::string> cutLine(const std::string& line) {
    // Starts with one empty text, so the result has one more element than the line has separators,
    // and element 0 exists even for an empty line.
    std::vector<std::string> out(1);
    for (char c : line) {
        if (c == f::kSeparator)
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

// Names of a "," list, trimmed; false when one of them is empty.
bool cutList(const std::string& list, std::vector<std::string>& out) {
    out.clear();
    // An empty list is valid and has no names, unlike an empty name between separators.
    if (text::trim(list).empty()) return true;
    std::string item;
    // The step at i == size closes the last name, which no separator follows. "A, B" gives "A" and
    // "B"; "A," fails because its last name is empty.
    for (std::size_t i = 0; i <= list.size(); ++i) {
        if (i == list.size() || list[i] == f::kListSeparator) {
            out.push_back(text::trim(item));
            if (out.back().empty()) return false;
            item.clear();
        } else {
            item += list[i];
        }
    }
    return true;
}

// A whole number from 1 to the largest position, digits only.
bool readPosition(const std::string& s, int32_t& out) {
    // At most five digits keep the number within what std::stoi can return, so it cannot throw.
    // Leading zeros count towards the five: "00007" is 7, "000007" is refused.
    if (s.empty() || s.size() > 5 || !allDigits(s)) return false;
    int32_t n = std::stoi(s);
    if (n < 1 || n > f::kMaxPosition) return false;
    out = n;
    return true;
}

std::string quoted(const std::string& s) {
    return "'" + s + "'";
}

// Holds the layout under construction and the state between lines. Faults seen on a line carry
// that line's number through fault; those found only on closing a record carry the number of its
// opening line through recordFault.
class Parser {
public:
    std::optional<LayoutFault> line(int32_t number, const std::string& raw);
    std::optional<LayoutFault> finish();
    Layout layout;

private:
    std::optional<LayoutFault> recordLine(const std::vector<std::string>& fields);
    std::optional<LayoutFault> fieldLine(const std::vector<std::string>& fields);
    std::optional<LayoutFault> closeRecord();
    LayoutFault fault(std::string text) const { return {current_, std::move(text)}; }
    LayoutFault recordFault(std::string text) const { return {recordLine_, std::move(text)}; }

    int32_t current_ = 0;     // line being read
    int32_t recordLine_ = 0;  // line of the open record
    bool open_ = false;
    // Kept as names until closeRecord, because the fields they refer to come on later lines.
    std::vector<std::string> selectorNames_;
};

std::optional<LayoutFault> Parser::line(int32_t number, const std::string& raw) {
    current_ = number;
    std::string t = text::trim(raw);
    if (t.empty() || t.front() == f::kComment) return std::nullopt;
    auto fields = cutLine(raw);
    std::string kind = text::upper(text::trim(fields[0]));
    // A count of 0 stands for an unknown kind of line.
    std::size_t count = kind == f::kRecordKind  ? f::kRecordFields
                        : kind == f::kFieldKind ? f::kFieldFields
                                                : 0;
    if (count == 0)
        return fault("tipo de línea desconocido "_a + quoted(text::trim(fields[0])) +
                     ": se espera REGISTRO o CAMPO"_a);
    // Surplus fields are accepted while they are blank, so separators left at the end of a line do
    // no harm.
    for (std::size_t i = count; i < fields.size(); ++i)
        if (!text::trim(fields[i]).empty())
            return fault("una línea "_a + kind + " tiene " + std::to_string(count) +
                         " campos y esta tiene " + std::to_string(fields.size()));
    // Missing fields at the end become empty texts, so every index read later exists; whether an
    // empty one is allowed is decided where it is read.
    fields.resize(std::max(count, fields.size()));
    fields.insert(fields.begin(), std::string());  // field n at index n
    return kind == f::kRecordKind ? recordLine(fields) : fieldLine(fields);
}

std::optional<LayoutFault> Parser::recordLine(const std::vector<std::string>& fields) {
    // The previous record has to be closed first: its checks still need selectorNames_ and
    // recordLine_, which are overwritten below.
    if (auto e = closeRecord()) return e;
    Record r;
    r.name = text::trim(fields[f::kRecordName]);
    if (r.name.empty()) return fault("falta el nombre del registro");
    if (layout.record(r.name)) return fault("el registro " + r.name + " ya está definido"_a);
    if (!readPosition(text::trim(fields[f::kRecordLength]), r.length))
        return fault("la longitud del registro " + r.name + " debe ser un número entero de 1 a "_a +
                     std::to_string(f::kMaxPosition));
    if (!cutList(fields[f::kRecordSelector], selectorNames_))
        return fault("falta un nombre de campo en el selector del registro " + r.name);
    // The record goes in without fields; fieldLine adds to the last record, and closeRecord
    // reports one that is still empty.
    layout.records.push_back(std::move(r));
    recordLine_ = current_;
    open_ = true;
    return std::nullopt;
}

std::optional<LayoutFault> Parser::fieldLine(const std::vector<std::string>& fields) {
    if (!open_) return fault("línea CAMPO antes de cualquier línea REGISTRO"_a);
    Record& r = layout.records.back();
    Field fd;
    fd.name = text::trim(fields[f::kFieldName]);
    if (fd.name.empty()) return fault("falta el nombre del campo");
    // Names are compared without regard to case and whatever the objects, so a name occurs once in
    // a record and a lookup by name is unambiguous.
    if (r.field(fd.name))
        return fault("el campo " + fd.name + " ya está definido en el registro "_a + r.name);
    std::string range = " de 1 a " + std::to_string(f::kMaxPosition);
    if (!readPosition(text::trim(fields[f::kFieldStart]), fd.start))
        return fault("el inicio de " + fd.name + " debe ser un número entero"_a + range);
    if (!readPosition(text::trim(fields[f::kFieldWidth]), fd.width))
        return fault("la anchura de " + fd.name + " debe ser un número entero"_a + range);
    // Each field must start right after the one before, and the first at 1. After a field at 3 to
    // 6 the next has to start at 7, so gaps and overlaps are both refused.
    int32_t expected = r.fields.empty() ? 1 : r.fields.back().end() + 1;
    if (fd.start != expected)
        return fault("el campo " + fd.name + " empieza en la posición "_a +
                     std::to_string(fd.start) + " y debe empezar en la " +
                     std::to_string(expected) + ", justo tras el campo anterior");
    if (fd.end() > r.length)
        return fault("el campo " + fd.name + " acaba en la posición "_a + std::to_string(fd.end()) +
                     ", fuera del registro " + r.name + " de " + std::to_string(r.length) +
                     " caracteres");
    std::string type = text::upper(text::trim(fields[f::kFieldType]));
    if (type == f::kTypeText)
        fd.type = FieldType::Text;
    else if (type == f::kTypeNumber)
        fd.type = FieldType::Number;
    else if (type == f::kTypeNumberOrBlank)
        fd.type = FieldType::NumberOrBlank;
    else if (type == f::kTypeSignedNumber)
        fd.type = FieldType::SignedNumber;
    else
        return fault("tipo " + quoted(type) + " desconocido en el campo " + fd.name +
                     ": se espera A, N, NB o NS");
    if (!cutList(fields[f::kFieldObjects], fd.objects))
        return fault("falta un nombre de objeto en la lista del campo " + fd.name);
    std::string constant = text::trim(fields[f::kFieldConstant]);
    // Quotes protect blanks at the ends of a constant, which trimming would remove: a quoted blank
    // followed by A is a constant of two characters.
    if (constant.size() >= 2 && constant.front() == f::kQuote && constant.back() == f::kQuote)
        constant = constant.substr(1, constant.size() - 2);
    // Tests the text before the quotes were taken off. A pair of quotes with nothing inside thus
    // counts as a constant given, and is refused because no field has width 0.
    if (!text::trim(fields[f::kFieldConstant]).empty()) {
        if (static_cast<int32_t>(constant.size()) != fd.width)
            return fault("la constante de " + fd.name + " tiene " +
                         std::to_string(constant.size()) + " caracteres y el campo " +
                         std::to_string(fd.width));
        // For the number types the constant is digits only, even where the type itself would allow
        // blanks or a minus in a line.
        if (fd.type != FieldType::Text && !allDigits(constant))
            return fault("la constante del campo numérico "_a + fd.name + " no es un número"_a);
        fd.constant = constant;
    }
    fd.key = text::trim(fields[f::kFieldKey]);
    // The keys are made once at loading, so that splitting and building lines need not make them
    // again for each line.
    fd.nameKey = Collection::Key(fd.name);
    fd.valueKey = Collection::Key(fd.key);
    if (fd.constant && !fd.key.empty())
        return fault("el campo " + fd.name + " tiene a la vez constante y clave de valor"_a);
    r.fields.push_back(std::move(fd));
    return std::nullopt;
}

// Checks of a record that need all its fields.
std::optional<LayoutFault> Parser::closeRecord() {
    // Nothing is open before the first record line, so that call has nothing to check.
    if (!open_) return std::nullopt;
    open_ = false;
    Record& r = layout.records.back();
    if (r.fields.empty()) return recordFault("el registro " + r.name + " no tiene campos");
    // Groups the field indexes by object, in the order in which the objects first appear. If field
    // 0 lists A and field 1 lists A and B, the groups are A with 0 and 1, and B with 1. The
    // spelling seen first becomes the key.
    for (std::size_t i = 0; i < r.fields.size(); ++i)
        for (const auto& object : r.fields[i].objects) {
            auto group = std::find_if(
                r.objects.begin(), r.objects.end(),
                [&](const ObjectFields& g) { return text::equalsNoCase(g.object.text, object); });
            if (group == r.objects.end())
                group = r.objects.insert(r.objects.end(), {Collection::Key(object), {}});
            group->fields.push_back(i);
        }
    // fieldLine has already refused gaps and fields past the end; this catches the record that
    // stops short, so the fields cover its length exactly.
    if (r.fields.back().end() != r.length)
        return recordFault("los campos del registro " + r.name + " acaban en la posición "_a +
                           std::to_string(r.fields.back().end()) + " y el registro tiene " +
                           std::to_string(r.length) + " caracteres");
    for (const auto& name : selectorNames_) {
        auto it = std::find_if(r.fields.begin(), r.fields.end(),
                               [&](const Field& fd) { return text::equalsNoCase(fd.name, name); });
        if (it == r.fields.end())
            return recordFault("el campo " + name + " del selector no es un campo del registro " +
                               r.name);
        // Choosing a record means comparing constants, so a field without one cannot take part.
        if (!it->constant)
            return recordFault("el campo " + name + " del selector del registro " + r.name +
                               " no tiene constante");
        auto index = static_cast<std::size_t>(it - r.fields.begin());
        // A name given twice in the selector is entered once.
        if (std::find(r.selector.begin(), r.selector.end(), index) == r.selector.end())
            r.selector.push_back(index);
    }
    if (r.selector.empty()) return std::nullopt;
    // A record is never chosen when an earlier record asks for a part of
    // what it asks for: every line it would take goes to the earlier one.
    for (std::size_t k = 0; k + 1 < layout.records.size(); ++k) {
        const Record& e = layout.records[k];
        // Without this skip, all_of over an empty selector would be true, and a record that takes
        // no lines would seem to cover every later one.
        if (e.selector.empty()) continue;
        // If an earlier record asks for "2" at position 1 and this one for "2" at position 1 and
        // "X" at position 5, this one is covered. In the opposite order both can be chosen, so the
        // more demanding record has to come first.
        bool covered = std::all_of(e.selector.begin(), e.selector.end(), [&](std::size_t i) {
            const Field& a = e.fields[i];
            return std::any_of(r.selector.begin(), r.selector.end(), [&](std::size_t j) {
                const Field& b = r.fields[j];
                return a.start == b.start && a.width == b.width && *a.constant == *b.constant;
            });
        });
        if (covered)
            return recordFault("el registro " + r.name + " nunca se elige: el registro " + e.name +
                               ", anterior, toma todas sus líneas"_a);
    }
    return std::nullopt;
}

// The last record has no following record line to close it, so it is closed here, before findLead
// uses its selector.
std::optional<LayoutFault> Parser::finish() {
    if (auto e = closeRecord()) return e;
    if (layout.records.empty()) return LayoutFault{0, "el fichero no define ningún registro"_a};
    layout.findLead();
    return std::nullopt;
}

}  // namespace

// Stops at the first fault and gives only that one. `out` is assigned only after the whole file
// has passed, so on a fault it keeps what it held.
std::optional<LayoutFault> parseLayout(const std::vector<std::string>& lines, Layout& out) {
    Parser p;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (auto e = p.line(static_cast<int32_t>(i + 1), lines[i])) return e;
    if (auto e = p.finish()) return e;
    out = std::move(p.layout);
    return std::nullopt;
}

}  // namespace orv::lustam
