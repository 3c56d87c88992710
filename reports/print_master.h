// The printer road of the reports: the choice, one engine run on copies of the case, and the
// chosen printouts in their fixed order as one print job.
#pragma once

#include "case/storage.h"

namespace ard {

// Report Choices and the main window's repaint are the installed report windows
// (report_choices.h); the notes go to the main window. Every caller passes 1 copy. A cancelled choice does
// nothing. A run that is refused (a date outside the rate table, amounts too large to compute) prints nothing
// and returns once its warning has been shown. "Printing Done" follows only a job that was sent in full; a
// printer that fails, or a file that cannot be written whole, is reported and the job dropped.
void PrintMaster(Integer copies);

} // namespace ard
