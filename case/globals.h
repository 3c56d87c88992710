// Program-wide state: the one case, its lists, the loaded rate table and the few globals.
#pragma once

#include "case/case_record.h"
#include "case/rate_rec.h"

#include <string>

namespace ard {

extern InitRec gInit;
extern VbList<PmtRec> gPmts;
extern VbList<ChrgRec> gChrgs;
extern VbList<DepRec> gDeps;
extern VbList<RateRec> gRates;

extern std::string gFileName;
extern Flag gSaved;
extern std::string gIniFile;
extern std::string gDataPath;
extern Long gStartTime;
extern Long gEndTime;
extern Long gRptChoices;
extern Integer gIPGridKind;
extern Flag gDlgCancel;

// The program folder (where the executable, rate tables, settings, recovery copy and error
// log live), without a trailing separator.
extern std::string gProgramDir;

// Back to the state before start-up: the case cleared, no rate table, globals empty.
// The penalty tables reset themselves through their own hooks.
void ResetGlobals();

// Run by ResetGlobals; modules holding program-wide tables of their own register here.
void registerResetHook(void (*hook)());

} // namespace ard
