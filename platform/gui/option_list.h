// Option list: a captioned group of choices, one selected, read and written as an index
// (0 for the first item; -1 only while no item exists). "&" in an item marks its access key.
// The list is one field: Tab reaches it once, the arrow keys choose inside it.
//
//   auto* pr = new ard::gui::OptionList("Payroll Tax", {"&Yes", "&No"}, this);
//   pr->setIndex(gInit.PayrollTax ? 0 : 1);
//   connect(pr, &ard::gui::OptionList::picked, this, [=](int i) { ... });
//
// picked(i) follows the user's choice (click, arrow key, access key); indexChanged(i) any
// change, the program's included.
#pragma once

#include "platform/gui/item_list.h"

#include <QStringList>

class QButtonGroup;

namespace ard::gui {

class OptionList : public ItemList {
    Q_OBJECT
  public:
    explicit OptionList(const QString& caption = QString(), const QStringList& items = {},
                        QWidget* parent = nullptr);

    void addItem(const QString& text);
    QString itemText(int i) const;
    // Items side by side instead of one under the other.
    void setHorizontal(bool on);

    int index() const;
    void setIndex(int i);

  signals:
    void picked(int index);
    void indexChanged(int index);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void refreshMarks() override;

  private:
    QButtonGroup* group_;
};

} // namespace ard::gui
