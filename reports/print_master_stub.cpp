// Placeholder until the print driver lands.
#include "reports/print_master.h"

namespace ard {
void PrintMaster(Integer) {}
} // namespace ard
