// Date box: a month/day/year field typed into its mask while it has the focus; once left it
// shows the text it reads ("4/15/2016", never the mask's "4_/15/2016"), and an empty box
// shows nothing.
//   value()  the date it holds, or EmptyDate (-32767) when it holds none (empty or not a
//            date); setValue(EmptyDate) empties it.
//   text()   "__/__/____" when empty; else what is typed, a short part without its blanks
//            ("3/5/2018" typed as 3 / 5 / 2018 reads "3/5/2018", untouched parts stay "__").
//   setText() takes "m/d/yyyy" and "mm/dd/yyyy" alike.
// The leave check belongs to the dialog (InputDialog::checkDateOnLeave).
#pragma once

#include "platform/gui/line_box.h"
#include "case/date.h"
#include "case/date_checks.h"

namespace ard::gui {

class DateBox : public LineBox {
    Q_OBJECT
  public:
    static constexpr const char* kEmptyText = kEmptyDateText; // what the controllers read

    explicit DateBox(QWidget* parent = nullptr);
    QString text() const override;
    void setText(const QString& text) override;
    Date value() const;
    void setValue(Date d);
    bool isEmpty() const;
};

// A stored date into a date box: EmptyDate empties it, any other date (0 included) is written
// "m/d/yyyy".
void InitCSDateCtrl(Date date, DateBox* box);

} // namespace ard::gui
