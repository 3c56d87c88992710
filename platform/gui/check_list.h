// Check list: captioned check boxes, each item given as "value;caption" ("1;Inputs").
// value() is the sum of the values of the checked items.
//
//   auto* choices = new ard::gui::CheckList("Reports", this);
//   choices->addItem("1;Inputs"); choices->addItem("2;Summary");
//   gRptChoices = choices->value();
#pragma once

#include "platform/gui/input_control.h"
#include "shell/storage.h"

class QCheckBox;
class QGroupBox;
class QVBoxLayout;

namespace ard::gui {

class CheckList : public InputControl {
    Q_OBJECT
public:
    explicit CheckList(const QString& caption = QString(), QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    // "value;caption"; an item without ";" has the value 0.
    void addItem(const QString& item);
    int count() const;
    Long itemValue(int i) const;
    QString itemText(int i) const;
    bool isChecked(int i) const;
    void setChecked(int i, bool on);
    void clearChecks();

    Long value() const;
    // Checks exactly the items whose (non-zero) value lies wholly within v.
    void setValue(Long v);

signals:
    void changed();

private:
    QGroupBox* box_;
    QVBoxLayout* layout_;
    QList<QCheckBox*> boxes_;
    QList<Long> values_;
};

} // namespace ard::gui
