// The program's printer: what the printer set-up box changes and the print jobs go to.
#pragma once

class QPrinter;

namespace ard {

QPrinter& programPrinter();

} // namespace ard
