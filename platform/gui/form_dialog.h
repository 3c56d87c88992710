// An input dialog whose rules live in a controller that sees it as a FormView: the conventions
// of InputDialog, the view over its named controls, and the small builders its forms share.
#pragma once

#include "platform/gui/input_dialog.h"
#include "platform/gui/qt_form_view.h"
#include "case/error.h"

#include <QApplication>
#include <QString>
#include <functional>
#include <type_traits>

class QGridLayout;
class QHBoxLayout;
class QVBoxLayout;
class QLabel;
class QPushButton;

namespace ard::gui {

class DateBox;
class AmountBox;
class RateBox;
class OptionList;

class FormDialog : public InputDialog {
    Q_OBJECT
  public:
    FormDialog(const char* name, const QString& caption, QWidget* parent = nullptr);

    FormView& view() { return view_; }
    DateBox* dateBox(const char* name);
    AmountBox* amountBox(const char* name);
    RateBox* rateBox(const char* name);
    OptionList* yesNo(const char* name, const QString& caption, bool accessKeys = true);
    QLabel* label(const QString& text, QWidget* buddy = nullptr, const char* name = nullptr);
    QLabel* heading(const QString& text);
    QPushButton* button(const char* name, const QString& text);
    // label : field on one row of a form grid, the label right-aligned against its field.
    void addRow(QGridLayout* grid, int row, QLabel* lbl, QWidget* field);
    // OK and Cancel at the right.
    QHBoxLayout* buttonRow(QPushButton* ok, QPushButton* cancel);
    void tabOrder(std::initializer_list<QWidget*> order);
    // At least w pixels wide, the layout still deciding the rest (a fixed minimum on the
    // window would stop the layout from keeping its labels whole).
    void setFormWidth(int w);
    // The dialog's outer layout, with the margins every input dialog has.
    QVBoxLayout* mainLayout();
    // A label : field grid, the field column taking the spare width.
    static QGridLayout* formGrid();
    // OK runs the controller's rule, then closes (a rule returning false keeps the dialog
    // open); Cancel only closes.
    template <class Rule> void wireOkCancel(QPushButton* ok, QPushButton* cancel, Rule rule) {
        connectOk(ok, [this, rule] {
            guarded([&] {
                if constexpr (std::is_same_v<decltype(rule()), bool>) {
                    if (rule()) accept();
                } else {
                    rule();
                    accept();
                }
            });
        });
        connectCancel(cancel);
    }

  protected:
    QtFormView view_{this};

  private:
    void connectOk(QPushButton* ok, std::function<void()> onClick);
    void connectCancel(QPushButton* cancel);
};

// A menu item's dialog: loaded, shown modally over the active window, unloaded.
template <class Dialog> void ShowModal() {
    Dialog dlg(QApplication::activeWindow());
    if (!dlg.programEnded()) dlg.exec();
}

// The section sign, as the windows show it.
inline QString sectionSign() {
    return QString(QChar(0x00A7));
}

} // namespace ard::gui
