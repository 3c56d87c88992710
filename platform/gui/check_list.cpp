/*
 * Keeps a list of check boxes as one field whose value is built from the numbers given with its
 * items. values_ runs parallel to the base's items_, index for index, and current_ marks the item
 * that the keys act on. Clicks and access keys reach the list through the event filter, arrows and
 * space through keyPressEvent.
 */
#include "platform/gui/check_list.h"

#include "platform/gui/list_items.h"

#include <QKeyEvent>

namespace ard::gui {

namespace {
ListCheck* asCheck(QWidget* w) {
    return static_cast<ListCheck*>(w);
}
} // namespace

CheckList::CheckList(const QString& caption, QWidget* parent) : ItemList(caption, parent) {}

void CheckList::addItem(const QString& item) {
    // The first ";" splits the item, so "4;A;B" has the value 4 and the caption "A;B".
    const qsizetype semi = item.indexOf(QLatin1Char(';'));
    Long v = 0;
    QString caption = item;
    if (semi >= 0) {
        v = static_cast<Long>(item.left(semi).trimmed().toLong());
        caption = item.mid(semi + 1);
    }
    auto* b = new ListCheck(caption);
    values_.push_back(v);
    addItemWidget(b);
    connect(b, &QCheckBox::toggled, this, &CheckList::changed);
    setCurrent(current_);
}

Long CheckList::itemValue(int i) const {
    return i >= 0 && i < count() ? values_[i] : 0;
}
QString CheckList::itemText(int i) const {
    return i >= 0 && i < count() ? asCheck(items_[i])->text() : QString();
}
bool CheckList::isChecked(int i) const {
    return i >= 0 && i < count() && asCheck(items_[i])->isChecked();
}

void CheckList::setChecked(int i, bool on) {
    if (i >= 0 && i < count()) asCheck(items_[i])->setChecked(on);
}

void CheckList::clearChecks() {
    for (QWidget* b : items_)
        asCheck(b)->setChecked(false);
}

Long CheckList::value() const {
    Long sum = 0;
    // A plain sum: two checked items that share the value 1 give 2.
    for (int i = 0; i < count(); ++i)
        if (isChecked(i)) sum += values_[i];
    return sum;
}

void CheckList::setValue(Long v) {
    // For v = 5 the items valued 1 and 4 are checked; 3 is not, since 3 & 5 is 1. Zero is ruled
    // out first because 0 & v equals 0 for every v.
    for (int i = 0; i < count(); ++i)
        setChecked(i, values_[i] != 0 && (values_[i] & v) == values_[i]);
}

void CheckList::setCurrent(int i) {
    current_ = i;
    for (int k = 0; k < count(); ++k)
        asCheck(items_[k])->setCurrent(k == current_);
}

bool CheckList::eventFilter(QObject* watched, QEvent* event) {
    if (watched != this) {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Shortcut)
            setCurrent(static_cast<int>(items_.indexOf(static_cast<QWidget*>(watched))));
    }
    return ItemList::eventFilter(watched, event);
}

void CheckList::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        // The arrows stop at the ends and don't wrap round.
        if (current_ > 0) setCurrent(current_ - 1);
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        if (current_ + 1 < count()) setCurrent(current_ + 1);
        break;
    case Qt::Key_Space:
        if (current_ >= 0 && current_ < count()) setChecked(current_, !isChecked(current_));
        break;
    default:
        InputControl::keyPressEvent(event);
        return;
    }
}

} // namespace ard::gui
