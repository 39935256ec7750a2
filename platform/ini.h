#pragma once
// INI files with the classic profile rules: section and key names compared
// without regard to case, the first match wins, blanks around names and
// values trimmed, one pair of surrounding quotes removed from a value,
// lines beginning with ";" are comments.
#include <cstddef>
#include <string>
#include <vector>

namespace orv::ini {

// The value of the key, cut to `maxLength` characters; `defaultValue` when
// the file, the section or the key is missing.
std::string readString(const std::string& file, const std::string& section, const std::string& key,
                       const std::string& defaultValue, std::size_t maxLength = 254);

// The key names of a section in file order; empty when the file or the
// section is missing.
std::vector<std::string> readSectionKeys(const std::string& file, const std::string& section);

// Sets the key: the line of a present key is replaced in place, the rest of
// the file kept; a missing key is added at the end of its section, a missing
// section at the end of the file, a missing file is created. False when the
// file cannot be written, or when a name or the value holds a line break (it
// could otherwise write further keys), a name is blank, the key holds "=" or
// begins with "[" or ";" (it would read as a section or a comment), or the
// section holds "]".
bool writeString(const std::string& file, const std::string& section, const std::string& key,
                 const std::string& value);

}  // namespace orv::ini
