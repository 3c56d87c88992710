/*
 * Fills a list box from single-byte lines and reports the selected row.
 */
#include "engine/gui/list_lines.h"

#include "platform/gui/single_byte_text.h"

#include <QListWidget>

namespace ard {

void SetListLines(QListWidget* list, const std::vector<std::string>& lines) {
    list->clear();
    // Without a NUL, find returns npos and substr keeps the whole line; "AB\0C" is shown as "AB".
    for (const std::string& l : lines)
        list->addItem(gui::fromSingleByte(l.substr(0, l.find('\0'))));
    list->setCurrentRow(-1);
    list->clearSelection();
}

int SelectedListLine(const QListWidget* list) {
    const auto sel = list->selectedItems();
    return sel.isEmpty() ? -1 : list->row(sel.first());
}

} // namespace ard
