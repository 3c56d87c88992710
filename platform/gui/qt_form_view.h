// A dialog's fields for its controller: each control found by its object name, texts
// converted between the case's single bytes and the window's Unicode here.
#pragma once

#include "platform/form_view.h"

#include <QPointer>
#include <QWidget>

namespace ard::gui {

class QtFormView : public FormView {
  public:
    explicit QtFormView(QWidget* form) : form_(form) {}

    std::string text(const std::string& ctl) const override;
    void setText(const std::string& ctl, const std::string& text) override;
    Date dateValue(const std::string& ctl) const override;
    void setDateEmpty(const std::string& ctl) override;
    int index(const std::string& ctl) const override;
    void setIndex(const std::string& ctl, int i) override;
    bool checked(const std::string& ctl) const override;
    void setChecked(const std::string& ctl, bool on) override;
    void setEnabled(const std::string& ctl, bool on) override;
    void setVisible(const std::string& ctl, bool on) override;
    void setFocus(const std::string& ctl) override;

    // The control of that name; error 424 (object required) when the form has none.
    QWidget* control(const std::string& ctl) const;

  private:
    QPointer<QWidget> form_;
};

} // namespace ard::gui
