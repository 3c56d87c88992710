#include "platform/gui/check_list.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace ard::gui {

CheckList::CheckList(const QString& caption, QWidget* parent) : InputControl(parent) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    box_ = new QGroupBox(caption);
    outer->addWidget(box_);
    layout_ = new QVBoxLayout(box_);
}

void CheckList::setCaption(const QString& caption) { box_->setTitle(caption); }

void CheckList::addItem(const QString& item) {
    const qsizetype semi = item.indexOf(QLatin1Char(';'));
    Long v = 0;
    QString caption = item;
    if (semi >= 0) {
        v = static_cast<Long>(item.left(semi).trimmed().toLong());
        caption = item.mid(semi + 1);
    }
    auto* b = new QCheckBox(caption);
    boxes_.push_back(b);
    values_.push_back(v);
    layout_->addWidget(b);
    watch(b);
    if (boxes_.size() == 1) setFocusProxy(b);
    connect(b, &QCheckBox::toggled, this, &CheckList::changed);
}

int CheckList::count() const { return static_cast<int>(boxes_.size()); }
Long CheckList::itemValue(int i) const { return i >= 0 && i < count() ? values_[i] : 0; }
QString CheckList::itemText(int i) const { return i >= 0 && i < count() ? boxes_[i]->text() : QString(); }
bool CheckList::isChecked(int i) const { return i >= 0 && i < count() && boxes_[i]->isChecked(); }

void CheckList::setChecked(int i, bool on) {
    if (i >= 0 && i < count()) boxes_[i]->setChecked(on);
}

void CheckList::clearChecks() {
    for (QCheckBox* b : boxes_) b->setChecked(false);
}

Long CheckList::value() const {
    Long sum = 0;
    for (int i = 0; i < count(); ++i)
        if (boxes_[i]->isChecked()) sum += values_[i];
    return sum;
}

void CheckList::setValue(Long v) {
    for (int i = 0; i < count(); ++i) boxes_[i]->setChecked(values_[i] != 0 && (values_[i] & v) == values_[i]);
}

} // namespace ard::gui
