#include "reports/report_choices.h"

#include <utility>

namespace ard {

namespace {
ReportChoicesBox& currentBox() {
    static ReportChoicesBox box;
    return box;
}
} // namespace

ReportChoicesBox setReportChoicesBox(ReportChoicesBox box) {
    return std::exchange(currentBox(), std::move(box));
}

bool ShowReportChoices(bool printerRoad) {
    auto& box = currentBox();
    return box && box(printerRoad);
}

} // namespace ard
