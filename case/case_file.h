// The case data file ("NOTVB3", version tag, case record, payments, charges, deposits) and
// its recovery copy "DEBUG.INT".
#pragma once

#include "case/case_record.h"

#include <string>

namespace ard {

class ByteReader;

inline constexpr const char* kVersionTag = "VEXA2018Q1.10";
inline constexpr std::size_t kCaseRecordSize = 488;
inline constexpr std::size_t kPmtRecSize = 57;
inline constexpr std::size_t kChrgRecSize = 56;
inline constexpr std::size_t kDepRecSize = 42;

// Writes the whole case to path through a temporary file beside it, so a failed save leaves
// the old file whole. Marks the case saved unless path is the recovery copy. When the file
// cannot be written, warns naming the file and the reason, leaves gSaved alone and returns false.
bool SaveData(const std::string& path);

// The recovery copy: program folder, else (not writable) the data folder. Never fails aloud
// and never touches the saved mark.
void SaveDebug();

// Whether the run leaves its files behind: the recovery copy and the error log. The program
// does (the default); a tool that only reads cases turns this off and writes nothing.
void setRunFilesWritten(bool on);
bool runFilesWritten();

// The text before the last "\" or "/" of path; "" when it holds none.
std::string GetPath(const std::string& path);

// Reads the file named by gFileName into the case, no further than its counts call for;
// false when nothing was read (the case, lists, rate table, file name and saved mark are then
// unchanged). A damaged file, a date or
// rate no case can hold among them, shows "Retrieve (Open) Error: " and the description; a
// damaged rate table of the case is reported naming the table file.
bool RetrieveData();

// The older case records, read from the reader's position into rec: every field the layout
// has; MinPRPenalty 0 (the 482-byte layout has none) and AccRelRate 0.2.
void ConvTo2000Q22(ByteReader& file, InitRec& rec);
void ConvTo2010Q311(ByteReader& file, InitRec& rec);

// What the last successful RetrieveData found: the stored tag (20 characters) and the size
// of the case record layout it was read as (482, 484 or 488).
struct CaseFileInfo {
    std::string tag;
    int layout = 0;
};
const CaseFileInfo& lastRetrieved();

// The case as the file holds it (marker, tag, record, lists), from the program-wide case.
std::string EncodeCase();

} // namespace ard
