// The program's printer: what the printer set-up box changes and the print jobs go to. Its
// paper is US Letter unless the printer names a default paper of its own.
#pragma once

class QPrinter;

namespace ard {

QPrinter& programPrinter();

} // namespace ard
