/*
 * Carries single-byte texts into and out of a line edit.
 */
#include "platform/gui/text_box.h"

#include "platform/gui/single_byte_text.h"

#include <QLineEdit>

namespace ard::gui {

TextBox::TextBox(QWidget* parent) : LineBox(new QLineEdit, parent) {}

void TextBox::setMaxLength(int n) {
    // Qt also cuts text set by the program to this length.
    editor()->setMaxLength(n);
}

void TextBox::setBytes(std::string_view bytes) {
    // "ABC", a NUL and "xyz" show as "ABC"; bytes() then returns three bytes.
    if (auto nul = bytes.find('\0'); nul != std::string_view::npos) bytes = bytes.substr(0, nul);
    setText(fromSingleByte(bytes));
}

std::string TextBox::bytes() const {
    return toSingleByte(text());
}

} // namespace ard::gui
