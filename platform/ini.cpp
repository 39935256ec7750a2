#include "platform/ini.h"

#include <optional>

#include "platform/fs.h"
#include "platform/text.h"
#include "platform/textfile.h"

namespace orv::ini {

namespace {

// The name of a section header line, or nothing for other lines.
std::optional<std::string> sectionName(const std::string& line) {
    std::string t = text::trim(line);
    if (t.size() < 2 || t.front() != '[') return std::nullopt;
    auto close = t.find(']');
    if (close == std::string::npos) return std::nullopt;
    return text::trim(t.substr(1, close - 1));
}

struct KeyLine {
    std::string key, value;
};

std::optional<KeyLine> keyLine(const std::string& line) {
    std::string t = text::trim(line);
    if (t.empty() || t.front() == ';' || t.front() == '[') return std::nullopt;
    auto eq = t.find('=');
    if (eq == std::string::npos) return std::nullopt;
    KeyLine k{text::trim(t.substr(0, eq)), text::trim(t.substr(eq + 1))};
    if (k.key.empty()) return std::nullopt;
    auto& v = k.value;
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return k;
}

// Calls f(index, keyLine) for each key line of the first section called
// `section`; f returns false to stop. Returns the index range of the
// section's body: [first, end) or nothing when the section is missing.
template <class F>
std::optional<std::pair<std::size_t, std::size_t>> walkSection(
    const std::vector<std::string>& lines, const std::string& section, F f) {
    std::size_t i = 0, n = lines.size();
    for (; i < n; ++i) {
        auto s = sectionName(lines[i]);
        if (s && text::equalsNoCase(*s, text::trim(section))) break;
    }
    if (i == n) return std::nullopt;
    std::size_t first = i + 1, j = first;
    bool go = true;
    for (; j < n; ++j) {
        if (sectionName(lines[j])) break;
        if (!go) continue;
        if (auto k = keyLine(lines[j])) go = f(j, *k);
    }
    return std::make_pair(first, j);
}

// The lines of an INI file; the UTF-8 byte-order mark an editor may put
// at its start is no part of its first line.
bool readIniLines(const std::string& file, std::vector<std::string>& lines) {
    if (!textfile::tryReadLines(file, lines)) return false;
    if (!lines.empty() && lines.front().rfind("\xEF\xBB\xBF", 0) == 0) lines.front().erase(0, 3);
    return true;
}

bool hasBreak(const std::string& s) {
    return s.find_first_of("\r\n") != std::string::npos;
}

}  // namespace

std::string readString(const std::string& file, const std::string& section, const std::string& key,
                       const std::string& defaultValue, std::size_t maxLength) {
    std::vector<std::string> lines;
    std::string result = defaultValue;
    if (readIniLines(file, lines)) {
        std::string want = text::trim(key);
        walkSection(lines, section, [&](std::size_t, const KeyLine& k) {
            if (!text::equalsNoCase(k.key, want)) return true;
            result = k.value;
            return false;
        });
    }
    if (result.size() > maxLength) result.resize(maxLength);
    return result;
}

std::vector<std::string> readSectionKeys(const std::string& file, const std::string& section) {
    std::vector<std::string> lines, keys;
    if (!readIniLines(file, lines)) return keys;
    walkSection(lines, section, [&](std::size_t, const KeyLine& k) {
        keys.push_back(k.key);
        return true;
    });
    return keys;
}

bool writeString(const std::string& file, const std::string& section, const std::string& key,
                 const std::string& value) {
    std::string sec = text::trim(section), k = text::trim(key);
    // A key that would read as a section header or a comment, or hold "=",
    // would write a line that is no such key (and could hide a section).
    if (sec.empty() || k.empty() || hasBreak(section) || hasBreak(key) || hasBreak(value) ||
        k.find('=') != std::string::npos || k.front() == '[' || k.front() == ';' ||
        sec.find(']') != std::string::npos)
        return false;
    std::vector<std::string> lines;
    if (fs::exists(file) && !readIniLines(file, lines)) return false;
    std::string newLine = k + "=" + value;
    std::optional<std::size_t> found;
    auto range = walkSection(lines, sec, [&](std::size_t idx, const KeyLine& kl) {
        if (!text::equalsNoCase(kl.key, k)) return true;
        found = idx;
        return false;
    });
    if (found) {
        lines[*found] = newLine;
    } else if (range) {
        // after the section's last non-blank line
        std::size_t at = range->second;
        while (at > range->first && text::trim(lines[at - 1]).empty()) --at;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), newLine);
    } else {
        lines.push_back("[" + sec + "]");
        lines.push_back(newLine);
    }
    return textfile::writeLines(file, lines);
}

}  // namespace orv::ini
