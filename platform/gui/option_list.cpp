#include "platform/gui/option_list.h"

#include "platform/gui/list_items.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace ard::gui {

OptionList::OptionList(const QString& caption, const QStringList& items, QWidget* parent)
    : InputControl(parent) {
    setFocusPolicy(Qt::StrongFocus);
    watch(this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    box_ = new QGroupBox(caption);
    outer->addWidget(box_);
    layout_ = new QVBoxLayout(box_);
    group_ = new QButtonGroup(this);
    group_->setExclusive(true);
    connect(group_, &QButtonGroup::idClicked, this, &OptionList::picked);
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (!on) return;
        markCurrent();
        emit indexChanged(id);
    });
    for (const QString& s : items)
        addItem(s);
}

void OptionList::setCaption(const QString& caption) {
    box_->setTitle(caption);
}
QString OptionList::caption() const {
    return box_->title();
}

void OptionList::addItem(const QString& text) {
    auto* b = new ListRadio(text);
    const int id = static_cast<int>(items_.size());
    items_.push_back(b);
    group_->addButton(b, id);
    layout_->addWidget(b);
    watch(b);
    if (id == 0) b->setChecked(true);
    markCurrent();
}

int OptionList::count() const {
    return static_cast<int>(items_.size());
}

QString OptionList::itemText(int i) const {
    return i >= 0 && i < count() ? group_->button(i)->text() : QString();
}

QWidget* OptionList::itemWidget(int i) const {
    return i >= 0 && i < count() ? items_[i] : nullptr;
}

void OptionList::setHorizontal(bool on) {
    layout_->setDirection(on ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

int OptionList::index() const {
    return group_->checkedId();
}

void OptionList::setIndex(int i) {
    if (i >= 0 && i < count()) group_->button(i)->setChecked(true);
}

void OptionList::markCurrent() {
    const int sel = index();
    for (int i = 0; i < count(); ++i)
        static_cast<ListRadio*>(items_[i])->setCurrent(i == sel);
}

bool OptionList::eventFilter(QObject* watched, QEvent* event) {
    if (watched != this && takeFocusFor(event)) return true;
    return InputControl::eventFilter(watched, event);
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
    const int next = ((index() < 0 ? 0 : index()) + step + n) % n;
    setIndex(next);
    emit picked(next);
}

void OptionList::focusInEvent(QFocusEvent* event) {
    InputControl::focusInEvent(event);
    markCurrent();
}

void OptionList::focusOutEvent(QFocusEvent* event) {
    InputControl::focusOutEvent(event);
    markCurrent();
}

} // namespace ard::gui
