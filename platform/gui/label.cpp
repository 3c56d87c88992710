/*
 * Sets the plain format before the caption, so tags show literally.
 */
#include "platform/gui/label.h"

namespace ard::gui {

Label::Label(const QString& caption, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setText(caption);
}

} // namespace ard::gui
