// Text box: free text. The case's fixed texts go in and out as single bytes with setBytes()
// and bytes(); like the platform's edit control, a text shows only up to its first NUL.
//
//   auto* name = new ard::gui::TextBox(this);  name->setMaxLength(52);
//   name->setBytes(gInit.Taxpayer.str());   ...   gInit.Taxpayer = name->bytes();
#pragma once

#include "platform/gui/line_box.h"

#include <string>
#include <string_view>

namespace ard::gui {

class TextBox : public LineBox {
    Q_OBJECT
  public:
    explicit TextBox(QWidget* parent = nullptr);
    void setMaxLength(int n);
    void setBytes(std::string_view bytes);
    std::string bytes() const;
};

} // namespace ard::gui
