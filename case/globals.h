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

// The months of the last run that carry a failure to file or pay penalty, in month order.
extern VbList<FailFilePayRec> gFailFilePay;
// The printed page in progress. Lines counted: 0 no page begun, 7 right after a heading
// block, then 7 plus the lines announced since. The space they take, in the printer's unit:
// a page may mix 12- and 8-point lines, so breaks are decided on the space taken.
extern Integer nPrnLines;
extern Long nPrnSpace;
// The manual Help opens, when start-up found one other than the program folder's.
extern std::string gHelpFile;

// Back to the state before start-up: the case cleared, no rate table, every global above
// empty.
void ResetGlobals();

} // namespace ard
