#include "platform/gui/option_list.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ard::gui {

OptionList::OptionList(const QString& caption, const QStringList& items, QWidget* parent) : InputControl(parent) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    box_ = new QGroupBox(caption);
    outer->addWidget(box_);
    layout_ = new QVBoxLayout(box_);
    group_ = new QButtonGroup(this);
    group_->setExclusive(true);
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) {
        updateTabStops();
        emit picked(id);
    });
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (!on) return;
        updateTabStops();
        emit indexChanged(id);
    });
    for (const QString& s : items) addItem(s);
}

void OptionList::setCaption(const QString& caption) { box_->setTitle(caption); }
QString OptionList::caption() const { return box_->title(); }

void OptionList::addItem(const QString& text) {
    auto* b = new QRadioButton(text);
    const int id = static_cast<int>(buttons_.size());
    buttons_.push_back(b);
    group_->addButton(b, id);
    layout_->addWidget(b);
    watch(b);
    if (id == 0) {
        b->setChecked(true);
        setFocusProxy(b);
    }
    updateTabStops();
}

int OptionList::count() const { return static_cast<int>(buttons_.size()); }

QString OptionList::itemText(int i) const { return i >= 0 && i < count() ? buttons_[i]->text() : QString(); }

void OptionList::setHorizontal(bool on) {
    layout_->setDirection(on ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

int OptionList::index() const { return group_->checkedId(); }

void OptionList::setIndex(int i) {
    if (i >= 0 && i < count()) buttons_[i]->setChecked(true);
}

// Tab reaches the list once, at its selected item; the arrow keys move inside it, as in a
// desktop option group.
void OptionList::updateTabStops() {
    const int sel = index();
    for (int i = 0; i < count(); ++i)
        buttons_[i]->setFocusPolicy(i == sel ? Qt::StrongFocus : Qt::ClickFocus);
    if (sel >= 0) setFocusProxy(buttons_[sel]);
}

} // namespace ard::gui
