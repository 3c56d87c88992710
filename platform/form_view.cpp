/*
 * Carries dates and numbers between the case's values and the text boxes of any FormView. The
 * writers empty a box for EmptyDate, and the readers report unusable text by returning false.
 */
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

bool ReadDateBox(FormView& view, const std::string& ctl, const std::string& label, IfEmpty empty,
                 Date& date) {
    if (ReadDateText(view.text(ctl), label, empty, date)) return true;
    // Reached only when the text was refused.
    view.setFocus(ctl);
    return false;
}

void ShowMMDDYYYY(Date date, FormView& view, const std::string& ctl) {
    if (date == EmptyDate)
        view.setDateEmpty(ctl);
    else
        view.setText(ctl, FormatMMDDYYYY(date));
}

// Callers must go by the result, not by out. Blank text or a foreign character leaves out
// untouched, but "1-2" passes the character test, sets out to 1 and still returns false.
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
    // True only if strtod used the whole text; "1.5.2" stops at the second point and fails.
    return end == t.c_str() + t.size();
}

} // namespace ard
