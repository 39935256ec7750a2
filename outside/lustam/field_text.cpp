/*
 * Cuts a field out of a line, judges what a line holds, and writes a value at the field's exact
 * width. Checking and writing follow the same types but are not mirror images: checkField takes
 * the content as it stands, while fitValue trims numbers, drops a plus sign and fills up to the
 * width. In both, a constant decides before the type is looked at. Widths count the chars of the
 * std::string.
 */
#include "outside/lustam/field_text.h"

#include <algorithm>

#include "outside/lustam/layout_format.h"
#include "platform/error.h"
#include "platform/text.h"

namespace orv::lustam {

using namespace orv::literals;

// Callers for whom an empty text is no number have to test for that themselves, as readPosition
// does.
bool allDigits(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

namespace {

bool allBlanks(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' '; });
}

std::string where(const Field& fd) {
    if (fd.width == 1) return "Campo " + fd.name + ", posición "_a + std::to_string(fd.start);
    return "Campo " + fd.name + ", posiciones " + std::to_string(fd.start) + " a " +
           std::to_string(fd.end());
}

[[noreturn]] void refuse(const Field& fd, const std::string& why) {
    throwError(err::kInvalidCall, "Campo " + fd.name + ": " + why);
}

std::string tooLong(const std::string& value, std::size_t width) {
    return "el valor \"" + value + "\" no cabe en " + std::to_string(width) + " posiciones";
}

}  // namespace

// Positions count from 1, and the start is handed to text::mid in that form.
std::string cutField(const std::string& line, const Field& field) {
    return text::mid(line, static_cast<std::size_t>(field.start),
                     static_cast<std::size_t>(field.width));
}

std::optional<std::string> checkField(const Field& field, const std::string& content) {
    std::string found = " y hay \"" + content + "\"";
    if (field.constant) {
        if (content == *field.constant) return std::nullopt;
        return where(field) + ": se esperaba \"" + *field.constant + "\"" + found;
    }
    switch (field.type) {
        case FieldType::Text:
            return std::nullopt;
        case FieldType::Number:
            if (allDigits(content)) return std::nullopt;
            return where(field) + ": se esperaba un número"_a + found;
        case FieldType::NumberOrBlank:
            if (allDigits(content) || allBlanks(content)) return std::nullopt;
            return where(field) + ": se esperaba un número o blancos"_a + found;
        case FieldType::SignedNumber:
            // The blanks must fill the whole field: "   " passes, but "12 " and " 12" are faults.
            if (allDigits(content) || allBlanks(content)) return std::nullopt;
            // The minus must be the first character with at least one digit after it: "-012"
            // passes, while "-" alone and " -1" do not.
            if (content.size() > 1 && content[0] == format::kMinus && allDigits(content.substr(1)))
                return std::nullopt;
            return where(field) +
                   ": se esperaba un número, con \"-\" delante si es negativo, o blancos"_a + found;
    }
    return std::nullopt;
}

std::string fitValue(const Field& field, const std::string& value, Misfit misfit) {
    auto width = static_cast<std::size_t>(field.width);
    // Comes back only under Mark; under Refuse and CutText it throws. That is why each use can be
    // written as a plain return.
    auto misfitting = [&](const std::string& why) {
        if (misfit != Misfit::Mark) refuse(field, why);
        return std::string(width, format::kMisfitMark);
    };
    if (field.constant) {
        if (value.empty() || value == *field.constant) return *field.constant;
        return misfitting("es constante (\"" + *field.constant + "\") y no admite \"" + value +
                          "\"");
    }
    if (field.type == FieldType::Text) {
        // Only Refuse rejects a long text; Mark cuts it as CutText does. In a width of 3, "ABCDE"
        // becomes "ABC" and "A" is followed by two blanks.
        if (value.size() > width && misfit == Misfit::Refuse) refuse(field, tooLong(value, width));
        std::string t = value.substr(0, std::min(width, value.size()));
        return t + std::string(width - t.size(), ' ');
    }
    std::string digits = text::trim(value);
    // An empty value is not a misfit: a Number field becomes all zeros, and the two types that may
    // be blank become blanks.
    if (digits.empty()) return std::string(width, field.type == FieldType::Number ? '0' : ' ');
    // At first `negative` only means that a sign is present; the block below settles which one and
    // removes it. A lone "-" is not taken as a sign and fails the digit test, as does any sign in
    // a field of another number type.
    bool negative = field.type == FieldType::SignedNumber && digits.size() > 1 &&
                    (digits[0] == format::kMinus || digits[0] == '+');
    if (negative) {
        negative = digits[0] == format::kMinus;
        digits.erase(0, 1);
    }
    if (!allDigits(digits)) return misfitting("el valor \"" + value + "\" no es un número"_a);
    // A negative zero is a zero.
    if (negative && digits.find_first_not_of('0') == std::string::npos) negative = false;
    // The minus takes one position of the width. For "-12" in a width of 5, room is 4 and the
    // result is "-0012"; "-12" in a width of 2 leaves room for one digit and is a misfit.
    std::size_t room = negative ? width - 1 : width;
    if (digits.size() > room) return misfitting(tooLong(value, width));
    return (negative ? std::string(1, format::kMinus) : std::string()) +
           std::string(room - digits.size(), '0') + digits;
}

}  // namespace orv::lustam
