// The fields of a dialog as its controller sees them, each by its control's name ("CSdtDue").
// Texts are single-byte, as the case keeps them; the window converts at its edge. The windows
// implement it over their widgets; tests over a table of fields.
#pragma once

#include "case/date.h"
#include "case/date_checks.h"
#include "case/storage.h"

#include <string>

namespace ard {

class FormView {
  public:
    virtual ~FormView() = default;

    // Text, date, amount and rate boxes, labels and notes boxes. An empty date box reads
    // "__/__/____"; an empty amount or rate box reads "0".
    virtual std::string text(const std::string& ctl) const = 0;
    virtual void setText(const std::string& ctl, const std::string& text) = 0;
    // Date boxes: EmptyDate when the box holds no date; setDateEmpty empties it.
    virtual Date dateValue(const std::string& ctl) const = 0;
    virtual void setDateEmpty(const std::string& ctl) = 0;
    // Option lists: the selected index, 0 for the first item ("&Yes").
    virtual int index(const std::string& ctl) const = 0;
    virtual void setIndex(const std::string& ctl, int i) = 0;
    // Option buttons.
    virtual bool checked(const std::string& ctl) const = 0;
    virtual void setChecked(const std::string& ctl, bool on) = 0;

    virtual void setEnabled(const std::string& ctl, bool on) = 0;
    virtual void setVisible(const std::string& ctl, bool on) = 0;
    virtual void setFocus(const std::string& ctl) = 0;
};

inline constexpr int kYes = 0;
inline constexpr int kNo = 1;

// A stored date into a date box: EmptyDate empties it, any other date (0 included) is
// written "m/d/yyyy".
void InitCSDateCtrl(Date date, FormView& view, const std::string& ctl);

// The box's text is a valid date and the box is not empty.
bool BoxHoldsDate(const FormView& view, const std::string& ctl);

// A date box read on OK (ReadDateText of its text under label); a refused text puts the focus
// into the box, where the user mends it.
bool ReadDateBox(FormView& view, const std::string& ctl, const std::string& label, IfEmpty empty, Date& date);

// A stored date into a date box written "mm/dd/yyyy"; EmptyDate empties it.
void ShowMMDDYYYY(Date date, FormView& view, const std::string& ctl);

// A number typed as text (" .20", "-1.5e2"); false when the text is not one.
bool ParseNumberText(const std::string& text, double& out);

} // namespace ard
