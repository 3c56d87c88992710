// The part the option list and the check list share: a captioned frame of items that is one
// field and one tab stop. Its items take no focus; a press on one gives the list the focus,
// and the list's current item carries the focus mark.
#pragma once

#include "platform/gui/input_control.h"

class QBoxLayout;
class QGroupBox;

namespace ard::gui {

class ItemList : public InputControl {
    Q_OBJECT
  public:
    void setCaption(const QString& caption);
    QString caption() const;
    int count() const { return static_cast<int>(items_.size()); }
    // The widget that shows item i (for tests and buddies).
    QWidget* itemWidget(int i) const { return i >= 0 && i < count() ? items_[i] : nullptr; }

  protected:
    ItemList(const QString& caption, QWidget* parent);
    void addItemWidget(QWidget* item);
    // Redraws the items' marks (the focus mark follows the list's focus).
    virtual void refreshMarks() = 0;
    QBoxLayout* itemLayout() const { return layout_; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    QList<QWidget*> items_;

  private:
    QGroupBox* box_;
    QBoxLayout* layout_;
};

} // namespace ard::gui
