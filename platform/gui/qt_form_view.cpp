/*
 * Lets a controller read and write form fields by name. Each call looks the widget up through
 * control() and casts it to the kind it needs; a missing name raises 424 and a widget of the wrong
 * kind 438. The code counts on raiseError not returning, since several functions end in it without
 * a value and others use the pointer straight after.
 */
#include "platform/gui/qt_form_view.h"

#include "platform/gui/date_box.h"
#include "platform/gui/line_box.h"
#include "platform/gui/option_list.h"
#include "platform/gui/single_byte_text.h"
#include "platform/gui/text_box.h"
#include "case/error.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace ard::gui {

QWidget* QtFormView::control(const std::string& ctl) const {
    const QString name = QString::fromStdString(ctl);
    QWidget* w = nullptr;
    // findChild searches descendants, so the form's own name is compared first. form_ turns null
    // when the form is destroyed, and the lookup then ends in error 424.
    if (form_) w = form_->objectName() == name ? form_.data() : form_->findChild<QWidget*>(name);
    if (!w) raiseError(424, ctl);
    return w;
}

std::string QtFormView::text(const std::string& ctl) const {
    QWidget* w = control(ctl);
    if (auto* t = qobject_cast<TextBox*>(w)) return t->bytes();
    // text() is virtual, so a RateBox left empty gives "0" here rather than an empty text.
    if (auto* b = qobject_cast<LineBox*>(w)) return toSingleByte(b->text());
    if (auto* l = qobject_cast<QLabel*>(w)) return toSingleByte(l->text());
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return toSingleByte(p->toPlainText());
    if (auto* e = qobject_cast<QLineEdit*>(w)) return toSingleByte(e->text());
    raiseError(438, ctl); // the object has no text
}

void QtFormView::setText(const std::string& ctl, const std::string& text) {
    QWidget* w = control(ctl);
    const QString t = fromSingleByte(text);
    // Tested before LineBox, which a TextBox also is: setBytes cuts the text at its first NUL, and
    // the plain setText would not.
    if (auto* b = qobject_cast<TextBox*>(w))
        b->setBytes(text);
    else if (auto* lb = qobject_cast<LineBox*>(w))
        lb->setText(t);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(t);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->setPlainText(QString(t).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(t);
    else
        raiseError(438, ctl);
}

Date QtFormView::dateValue(const std::string& ctl) const {
    if (auto* d = qobject_cast<DateBox*>(control(ctl))) return d->value();
    raiseError(438, ctl);
}

void QtFormView::setDateEmpty(const std::string& ctl) {
    if (auto* d = qobject_cast<DateBox*>(control(ctl)))
        d->setValue(EmptyDate);
    else
        raiseError(438, ctl);
}

int QtFormView::index(const std::string& ctl) const {
    if (auto* o = qobject_cast<OptionList*>(control(ctl))) return o->index();
    raiseError(438, ctl);
}

void QtFormView::setIndex(const std::string& ctl, int i) {
    if (auto* o = qobject_cast<OptionList*>(control(ctl)))
        o->setIndex(i);
    else
        raiseError(438, ctl);
}

bool QtFormView::checked(const std::string& ctl) const {
    if (auto* b = qobject_cast<QAbstractButton*>(control(ctl))) return b->isChecked();
    raiseError(438, ctl);
}

void QtFormView::setChecked(const std::string& ctl, bool on) {
    auto* b = qobject_cast<QAbstractButton*>(control(ctl));
    if (!b) raiseError(438, ctl);
    // An exclusive group cannot lose its last choice otherwise.
    QButtonGroup* g = b->group();
    // Remembered because the group no longer says it was exclusive once that is switched off, and
    // it must be restored below.
    const bool exclusive = g && g->exclusive();
    if (exclusive && !on) g->setExclusive(false);
    b->setChecked(on);
    if (exclusive && !on) g->setExclusive(true);
    // Radio buttons without a group exclude their siblings by themselves, and Qt then refuses to
    // uncheck the chosen one. The call above may have had no effect, so it is repeated with that
    // rule lifted.
    if (!g && !on && b->autoExclusive()) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
}

void QtFormView::setEnabled(const std::string& ctl, bool on) {
    control(ctl)->setEnabled(on);
}

void QtFormView::setVisible(const std::string& ctl, bool on) {
    control(ctl)->setVisible(on);
}

void QtFormView::setFocus(const std::string& ctl) {
    // For a LineBox the focus goes on to its line edit, which is its focus proxy.
    control(ctl)->setFocus(Qt::OtherFocusReason);
}

} // namespace ard::gui
