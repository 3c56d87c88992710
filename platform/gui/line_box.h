// The part the text-type boxes share: one line edit inside an InputControl. The box's
// text() is what the program reads; each kind of box states what its text can be.
#pragma once

#include "platform/gui/input_control.h"

class QLineEdit;

namespace ard::gui {

class LineBox : public InputControl {
    Q_OBJECT
  public:
    virtual QString text() const;
    virtual void setText(const QString& text);
    void clear() { setText(QString()); }

    QLineEdit* editor() const { return edit_; }
    QSize sizeHint() const override;

  signals:
    // The user changed the text (not the program).
    void edited();

  protected:
    // The box takes ownership of editor, which becomes its only inner widget.
    LineBox(QLineEdit* editor, QWidget* parent);

  private:
    QLineEdit* edit_;
};

} // namespace ard::gui
