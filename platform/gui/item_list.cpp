/*
 * Builds the captioned frame and routes focus to the list as a whole. A subclass hands its items
 * to addItemWidget, which records, lays out and watches them; focus changes then redraw the marks
 * through refreshMarks.
 */
#include "platform/gui/item_list.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace ard::gui {

ItemList::ItemList(const QString& caption, QWidget* parent) : InputControl(parent) {
    setFocusPolicy(Qt::StrongFocus);
    watch(this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // Has no parent yet: adding it to the outer layout makes it a child of this list.
    box_ = new QGroupBox(caption);
    outer->addWidget(box_);
    layout_ = new QVBoxLayout(box_);
}

void ItemList::setCaption(const QString& caption) {
    box_->setTitle(caption);
}

QString ItemList::caption() const {
    return box_->title();
}

void ItemList::addItemWidget(QWidget* item) {
    items_.push_back(item);
    layout_->addWidget(item);
    watch(item);
}

bool ItemList::eventFilter(QObject* watched, QEvent* event) {
    // A true result stops the event here, so the item does not see it.
    if (watched != this && takeFocusFor(event)) return true;
    return InputControl::eventFilter(watched, event);
}

void ItemList::focusInEvent(QFocusEvent* event) {
    InputControl::focusInEvent(event);
    refreshMarks();
}

void ItemList::focusOutEvent(QFocusEvent* event) {
    InputControl::focusOutEvent(event);
    refreshMarks();
}

} // namespace ard::gui
