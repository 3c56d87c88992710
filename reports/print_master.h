// The printer road of the reports: the choice, one engine run on copies of the case, and the
// chosen printouts in their fixed order as one print job.
#pragma once

#include "case/storage.h"

namespace ard {

// The dialog and the main window are reached through the print road (print_road.h). Every
// caller passes 1 copy. A cancelled choice does nothing. A run the engine refuses (a date after
// the rate table) prints nothing and returns once its warning has been shown. "Printing Done"
// follows only a job that was sent; a printer that fails is reported and the job dropped.
void PrintMaster(Integer copies);

} // namespace ard
