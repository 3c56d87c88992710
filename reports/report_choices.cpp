#include "reports/report_choices.h"

#include "reports/print_road.h"

#include <utility>

namespace ard {

// One dialog for both roads: the print road's.
ReportChoicesBox setReportChoicesBox(ReportChoicesBox box) {
    PrintRoad road = ThePrintRoad();
    ReportChoicesBox previous = std::exchange(road.showReportChoices, std::move(box));
    setPrintRoad(std::move(road));
    return previous;
}

void ShowReportChoices(bool printerRoad) {
    if (const auto& box = ThePrintRoad().showReportChoices) box(printerRoad);
}

} // namespace ard
