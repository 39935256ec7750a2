#include "outside/lustam/field_text.h"

#include <algorithm>

#include "outside/lustam/layout_format.h"
#include "platform/error.h"
#include "platform/text.h"

namespace orv::lustam {

using namespace orv::literals;

bool allDigits(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

namespace {

bool allBlanks(std::string_view s) {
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

std::string_view cutField(std::string_view line, const Field& field) {
    auto start = static_cast<std::size_t>(field.start - 1);
    if (start >= line.size()) return {};
    return line.substr(start, static_cast<std::size_t>(field.width));
}

std::optional<std::string> checkField(const Field& field, std::string_view content) {
    // The text of a fault is made only for a fault.
    auto fault = [&](const std::string& expected) {
        return where(field) + ": se esperaba " + expected + " y hay \"" + std::string(content) +
               "\"";
    };
    if (field.constant) {
        if (content == *field.constant) return std::nullopt;
        return fault("\"" + *field.constant + "\"");
    }
    switch (field.type) {
        case FieldType::Text:
            return std::nullopt;
        case FieldType::Number:
            if (allDigits(content)) return std::nullopt;
            return fault("un número"_a);
        case FieldType::NumberOrBlank:
            if (allDigits(content) || allBlanks(content)) return std::nullopt;
            return fault("un número o blancos"_a);
        case FieldType::SignedNumber:
            if (allDigits(content) || allBlanks(content)) return std::nullopt;
            if (content.size() > 1 && content[0] == format::kMinus && allDigits(content.substr(1)))
                return std::nullopt;
            return fault("un número, con \"-\" delante si es negativo, o blancos"_a);
    }
    return std::nullopt;
}

void appendFitted(std::string& out, const Field& field, std::string_view value, Misfit misfit) {
    auto width = static_cast<std::size_t>(field.width);
    auto misfitting = [&](const std::string& why) {
        if (misfit != Misfit::Mark) refuse(field, why);
        out.append(width, format::kMisfitMark);
    };
    if (field.constant) {
        if (value.empty() || value == *field.constant) {
            out += *field.constant;
            return;
        }
        return misfitting("es constante (\"" + *field.constant + "\") y no admite \"" +
                          std::string(value) + "\"");
    }
    if (field.type == FieldType::Text) {
        if (value.size() > width && misfit == Misfit::Refuse)
            refuse(field, tooLong(std::string(value), width));
        std::size_t n = std::min(width, value.size());
        out.append(value.substr(0, n));
        out.append(width - n, ' ');
        return;
    }
    std::string_view digits = value;
    while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
    while (!digits.empty() && digits.back() == ' ') digits.remove_suffix(1);
    if (digits.empty()) {
        out.append(width, field.type == FieldType::Number ? '0' : ' ');
        return;
    }
    bool negative = field.type == FieldType::SignedNumber && digits.size() > 1 &&
                    (digits[0] == format::kMinus || digits[0] == '+');
    if (negative) {
        negative = digits[0] == format::kMinus;
        digits.remove_prefix(1);
    }
    if (!allDigits(digits))
        return misfitting("el valor \"" + std::string(value) + "\" no es un número"_a);
    // A negative zero is a zero.
    if (negative && digits.find_first_not_of('0') == std::string_view::npos) negative = false;
    std::size_t room = negative ? width - 1 : width;
    if (digits.size() > room) return misfitting(tooLong(std::string(value), width));
    if (negative) out += format::kMinus;
    out.append(room - digits.size(), '0');
    out.append(digits);
}

std::string fitValue(const Field& field, const std::string& value, Misfit misfit) {
    std::string out;
    out.reserve(static_cast<std::size_t>(field.width));
    appendFitted(out, field, value, misfit);
    return out;
}

}  // namespace orv::lustam
