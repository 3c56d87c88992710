/*
 * Defines the program-wide state and empties it again. ResetGlobals leaves the case's lists and
 * gInit to ClearInputs and clears the others itself, except gProgramDir, which keeps its value.
 */
#include "case/globals.h"

namespace ard {

InitRec gInit;
VbList<PmtRec> gPmts(1);
VbList<ChrgRec> gChrgs(1);
VbList<DepRec> gDeps(1);
VbList<RateRec> gRates;

std::string gFileName;
Flag gSaved = 0;
std::string gIniFile;
std::string gDataPath;
Long gStartTime = 0;
Long gEndTime = 0;
Long gRptChoices = 0;
Integer gIPGridKind = 0;
Flag gDlgCancel = 0;
// Until it is set, paths built from it are relative to the current directory, as in
// "./vexaerr.log".
std::string gProgramDir = ".";

VbList<FailFilePayRec> gFailFilePay;
Integer nPrnLines = 0;
Long nPrnSpace = 0;
std::string gHelpFile;

void ResetGlobals() {
    ClearInputs(gPmts, gChrgs, gDeps, gInit);
    gRates.clear();
    gFileName.clear();
    gSaved = 0;
    gIniFile.clear();
    gDataPath.clear();
    gStartTime = gEndTime = 0;
    gRptChoices = 0;
    gIPGridKind = 0;
    gDlgCancel = 0;
    gFailFilePay.clear();
    nPrnLines = 0;
    nPrnSpace = 0;
    gHelpFile.clear();
}

} // namespace ard
