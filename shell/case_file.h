// The case data file ("NOTVB3", version tag, case record, payments, charges, deposits) and
// its recovery copy "DEBUG.INT".
#pragma once

#include <string>

namespace ard {

inline constexpr const char* kVersionTag = "VEXA2018Q1.10";

void SaveData(const std::string& path);
void SaveDebug();
std::string GetPath(const std::string& path);
// Reads the file named by gFileName into the case; false when nothing was read (the case,
// file name and saved mark are then unchanged).
bool RetrieveData();

} // namespace ard
