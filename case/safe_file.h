// Writing files so that a failure never leaves a half-written one behind.
#pragma once

#include <string>

namespace ard {

// Writes bytes to a new file beside path, created under a name of its own, and renames it over
// path; a link at path is followed, so the file it names gets the bytes and the link stays. On
// failure path is as it was, and reason says why ("Permission denied", "No space left on
// device", ...).
bool ReplaceFile(const std::string& linkOrPath, const std::string& bytes, std::string& reason);

// Appends text to path, creating it when missing.
bool AppendFile(const std::string& path, const std::string& text, std::string& reason);

// Reads the whole file; false (with reason) when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& reason);

} // namespace ard
