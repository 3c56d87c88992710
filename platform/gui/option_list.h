// Option list: a captioned group of choices, one selected, read and written as an index
// (0 for the first item; -1 only while no item exists). "&" in an item marks its access key.
//
//   auto* pr = new ard::gui::OptionList("Payroll Tax", {"&Yes", "&No"}, this);
//   pr->setIndex(gInit.PayrollTax ? 0 : 1);
//   connect(pr, &ard::gui::OptionList::picked, this, [=](int i) { ... });
//
// picked(i) follows the user's choice; indexChanged(i) any change, the program's included.
#pragma once

#include "platform/gui/input_control.h"

#include <QStringList>

class QButtonGroup;
class QGroupBox;
class QBoxLayout;
class QRadioButton;

namespace ard::gui {

class OptionList : public InputControl {
    Q_OBJECT
public:
    explicit OptionList(const QString& caption = QString(), const QStringList& items = {}, QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const;
    void addItem(const QString& text);
    int count() const;
    QString itemText(int i) const;
    // Items side by side instead of one under the other.
    void setHorizontal(bool on);

    int index() const;
    void setIndex(int i);

signals:
    void picked(int index);
    void indexChanged(int index);

private:
    void updateTabStops();
    QGroupBox* box_;
    QBoxLayout* layout_;
    QButtonGroup* group_;
    QList<QRadioButton*> buttons_;
};

} // namespace ard::gui
