// The printer road: Report Choices with its Setup button, one engine run, the chosen
// printouts in their order.
#pragma once

#include "shell/storage.h"

namespace ard {

void PrintMaster(Integer copies);

} // namespace ard
