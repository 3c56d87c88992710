#include "platform/form_view.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace ard {

void InitCSDateCtrl(Date date, FormView& view, const std::string& ctl) {
    withErrorTail("InitCSDateCtrl", [&] {
        if (date == EmptyDate)
            view.setDateEmpty(ctl);
        else
            view.setText(ctl, FormatShortDate(date));
    });
}

bool BoxHoldsDate(const FormView& view, const std::string& ctl) {
    Date d = 0;
    return ParseDateText(view.text(ctl), d) && view.dateValue(ctl) != EmptyDate;
}

std::string PlainSingleText(Single v) {
    char buf[64];
    const double d = static_cast<double>(v);
    const double a = d < 0 ? -d : d;
    // Plain decimals where they are short ("20", not "2e+01"); an exponent only at the ends.
    if (a == 0 || (a >= 1e-6 && a < 1e15)) {
        for (int places = 0; places <= 9; ++places) {
            std::snprintf(buf, sizeof buf, "%.*f", places, d);
            if (std::strtof(buf, nullptr) == v) return buf;
        }
    }
    for (int prec = 1; prec <= 9; ++prec) {
        std::snprintf(buf, sizeof buf, "%.*g", prec, d);
        if (std::strtof(buf, nullptr) == v) break;
    }
    return buf;
}

bool ParseNumberText(const std::string& text, double& out) {
    std::size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1])))
        --e;
    if (b == e) return false;
    const std::string t = text.substr(b, e - b);
    // Digits, one point, a sign and an exponent only: no hexadecimal, no "inf" or "nan".
    for (char c : t)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '+' && c != 'e' &&
            c != 'E')
            return false;
    char* end = nullptr;
    out = std::strtod(t.c_str(), &end);
    return end == t.c_str() + t.size();
}

} // namespace ard
