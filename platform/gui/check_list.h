// Check list: captioned check boxes, each item given as "value;caption" ("1;Inputs").
// value() is the sum of the values of the checked items. The list is one field: Tab reaches
// it once, the arrow keys move between its items and the space bar checks or unchecks one.
//
//   auto* choices = new ard::gui::CheckList("Reports", this);
//   choices->addItem("1;Inputs"); choices->addItem("2;Summary");
//   gRptChoices = choices->value();
#pragma once

#include "platform/gui/item_list.h"
#include "case/storage.h"

namespace ard::gui {

class CheckList : public ItemList {
    Q_OBJECT
  public:
    explicit CheckList(const QString& caption = QString(), QWidget* parent = nullptr);

    // "value;caption"; an item without ";" has the value 0.
    void addItem(const QString& item);
    Long itemValue(int i) const;
    QString itemText(int i) const;
    bool isChecked(int i) const;
    void setChecked(int i, bool on);
    void clearChecks();
    // The item the space bar works on.
    int currentItem() const { return current_; }

    Long value() const;
    // Checks exactly the items whose (non-zero) value lies wholly within v.
    void setValue(Long v);

  signals:
    void changed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void refreshMarks() override { setCurrent(current_); }

  private:
    void setCurrent(int i);
    QList<Long> values_;
    int current_ = 0;
};

} // namespace ard::gui
