/*
 * Wraps a line edit so that the box stands in for it in focus, size and text. The constructor
 * dereferences the editor, so it must not be null.
 */
#include "platform/gui/line_box.h"

#include <QHBoxLayout>
#include <QLineEdit>

namespace ard::gui {

LineBox::LineBox(QLineEdit* editor, QWidget* parent) : InputControl(parent), edit_(editor) {
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(edit_);
    setFocusProxy(edit_);
    setFocusPolicy(edit_->focusPolicy());
    setSizePolicy(edit_->sizePolicy());
    watch(edit_);
    // textEdited stays silent on setText, so program changes do not emit edited.
    connect(edit_, &QLineEdit::textEdited, this, &LineBox::edited);
}

QString LineBox::text() const {
    return edit_->text();
}

void LineBox::setText(const QString& text) {
    edit_->setText(text);
}

QSize LineBox::sizeHint() const {
    return edit_->sizeHint();
}

} // namespace ard::gui
