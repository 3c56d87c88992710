// The items of the option and check lists. The list is the one field and the one tab stop;
// its items take no focus of their own, so the list keeps its place in any tab order. The
// list's current item is drawn with the focus mark while the list has the focus.
#pragma once

#include "platform/gui/input_control.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace ard::gui {

template <class Button, QStyle::ControlElement kElement> class ListItem : public Button {
  public:
    explicit ListItem(const QString& text) : Button(text) { this->setFocusPolicy(Qt::NoFocus); }
    void setCurrent(bool on) {
        current_ = on;
        this->update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionButton opt;
        this->initStyleOption(&opt);
        InputControl* list = InputControl::controlOf(this);
        if (current_ && list && list->hasFocus()) opt.state |= QStyle::State_HasFocus;
        p.drawControl(kElement, opt);
    }

  private:
    bool current_ = false;
};

using ListRadio = ListItem<QRadioButton, QStyle::CE_RadioButton>;
using ListCheck = ListItem<QCheckBox, QStyle::CE_CheckBox>;

} // namespace ard::gui
