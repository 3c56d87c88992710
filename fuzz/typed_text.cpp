// Text typed into the date and amount boxes: never the program's end; a text taken as an
// amount or a date writes back to a text that reads as the same value.
#include "fuzz_support.h"

#include "case/amount_text.h"
#include "case/currency.h"
#include "case/date.h"
#include "case/date_checks.h"

#include <cmath>

namespace {

void typed(const std::string& text) {
    ard::Currency amount;
    if (ard::Currency::tryParse(text, amount)) {
        ard::Currency again;
        fuzz::require(ard::Currency::tryParse(ard::PlainNumber(amount), again) && again == amount,
                      "an amount taken writes back to the same amount");
    }

    ard::Date d = 0;
    if (ard::ParseDateText(text, d)) {
        fuzz::require(std::isfinite(d), "a date taken is a date");
        if (ard::hasDate(d)) {
            ard::Date again = 0;
            fuzz::require(ard::ParseDateText(ard::FormatShortDate(d), again) && again == d,
                          "a date taken writes back to the same date");
        }
    }
    ard::Date checked = 0;
    const bool valid = ard::DateValid(text, "Payment Date", checked);
    fuzz::require(valid || checked == 0, "a text that is no date gives 0");
    (void)ard::ChkDateRange(text, "Payment Date");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::startInput();
    // An error raised here would reach the error reporter of the box's event and end the program.
    try {
        typed(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const ard::VbError& e) {
        fuzz::broken("typed text never ends the program (error " + std::to_string(e.number()) + ")");
    }
    return 0;
}
