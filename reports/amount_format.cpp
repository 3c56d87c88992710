#include "reports/amount_format.h"

#include "reports/printer.h"

namespace ard {

std::string FormatAmount(Currency amount) {
    const int64_t cents = RoundCy(amount, 2).raw() / 100;
    uint64_t mag = cents < 0 ? 0 - static_cast<uint64_t>(cents) : static_cast<uint64_t>(cents);
    std::string digits = std::to_string(mag / 100);
    std::string whole;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) whole += ',';
        whole += digits[i];
    }
    const unsigned frac = static_cast<unsigned>(mag % 100);
    std::string s = cents < 0 ? "-" : "";
    s += whole + '.' + static_cast<char>('0' + frac / 10) + static_cast<char>('0' + frac % 10);
    return s;
}

std::string justifiedAmount14(Currency amount) {
    std::string s = FormatAmount(amount);
    if (s.size() >= 14) return s.substr(0, 14);
    return std::string(14 - s.size(), ' ') + s;
}

std::string RtJustAmt(Currency amount) {
    return withErrorTail("RtJustAmt", [&] { return justifiedAmount14(amount); });
}

void PrnAmtAt(Currency amount, Integer column) {
    ThePrinter().print({Tab(column), RtJustAmt(amount)}, LineEnd::Stay);
}

} // namespace ard
