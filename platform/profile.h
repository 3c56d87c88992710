// Settings files in the Windows profile layout: "[Section]" lines and "key=value" lines.
// Sections and keys match without regard to case; keys are kept exactly as written (blanks
// included, nothing escaped); the layout, comments and line ends of the file are left as
// they are when one value changes. An absent key is told apart from an empty value.
//
//   std::string path = ard::GetPrivateProfileString("Data Files", "Data File Path", dflt, 255, gIniFile);
//   ard::WritePrivateProfileString("Options", "ToolBar", "True", gIniFile);
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ard {

// The buffer size the program reads settings with: at most 254 characters of a value.
inline constexpr std::size_t kProfileBufferSize = 255;

// The value of key in section, or nullopt when the file, the section or the key is absent.
// Blanks around the value are dropped, and one pair of matching quotes around it.
std::optional<std::string> ReadProfileValue(std::string_view section, std::string_view key,
                                            const std::string& file);

// The value, or defaultValue when absent; cut to bufferSize - 1 characters as the platform's
// reader cuts it (bufferSize 0 gives "").
std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::size_t bufferSize,
                                    const std::string& file);

// Writes key=value into section, creating the file, the section or the key when missing; an
// existing key keeps its spelling and place. False when the file cannot be written, and for
// texts that cannot stand on one line of the file (a line end anywhere, "=" in the key, "]" in
// the section, a key that would read as a comment or a section): the file is then left as it
// was. Blanks around a section or key name are no part of it, in reading as in writing.
bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               const std::string& file);

// The platform's NULL-value and NULL-key forms of the writer.
bool DeleteProfileKey(std::string_view section, std::string_view key, const std::string& file);
bool DeleteProfileSection(std::string_view section, const std::string& file);

} // namespace ard
