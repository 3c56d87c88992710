/*
 * Keeps one radio button selected through an exclusive button group, whose ids equal the positions
 * in items_. Clicks, arrow keys and setIndex all end in the group's toggle signal, which redraws
 * the marks and reports the new index.
 */
#include "platform/gui/option_list.h"

#include "platform/gui/list_items.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QKeyEvent>

namespace ard::gui {

OptionList::OptionList(const QString& caption, const QStringList& items, QWidget* parent)
    : ItemList(caption, parent) {
    group_ = new QButtonGroup(this);
    group_->setExclusive(true);
    connect(group_, &QButtonGroup::idClicked, this, &OptionList::picked);
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        // A change of choice toggles two buttons, one off and one on; the off half is skipped so
        // that indexChanged fires once.
        if (!on) return;
        refreshMarks();
        emit indexChanged(id);
    });
    for (const QString& s : items)
        addItem(s);
}

void OptionList::addItem(const QString& text) {
    auto* b = new ListRadio(text);
    // Taken before addItemWidget lengthens items_, so the first button gets id 0.
    const int id = static_cast<int>(items_.size());
    group_->addButton(b, id);
    addItemWidget(b);
    if (id == 0) b->setChecked(true);
    refreshMarks();
}

QString OptionList::itemText(int i) const {
    return i >= 0 && i < count() ? group_->button(i)->text() : QString();
}

void OptionList::setHorizontal(bool on) {
    itemLayout()->setDirection(on ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

int OptionList::index() const {
    return group_->checkedId();
}

void OptionList::setIndex(int i) {
    if (i >= 0 && i < count()) group_->button(i)->setChecked(true);
}

void OptionList::refreshMarks() {
    const int sel = index();
    // The cast relies on the items having come from addItem, which creates ListRadio buttons.
    for (int i = 0; i < count(); ++i)
        static_cast<ListRadio*>(items_[i])->setCurrent(i == sel);
}

void OptionList::keyPressEvent(QKeyEvent* event) {
    const int n = count();
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        step = 1;
        break;
    default:
        InputControl::keyPressEvent(event);
        return;
    }
    if (n == 0) return;
    // Adding n keeps the sum from going negative, so the choice wraps: with three items, Up from 0
    // gives (0 - 1 + 3) % 3 = 2.
    const int next = ((index() < 0 ? 0 : index()) + step + n) % n;
    setIndex(next);
    emit picked(next);
}

} // namespace ard::gui
