#include "platform/gui/input_dialog.h"

#include "platform/gui/date_box.h"
#include "platform/gui/input_control.h"
#include "case/date_checks.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>

namespace ard::gui {

namespace {
InputDialog::DateCheck gDateCheck = InputDialog::defaultDateCheck();

// The style draws no focus frame on a text area or a list: a Tab stop there would not show
// where the focus is. The frame keeps its width, so nothing inside moves when it lights up.
void showFocusFrame(QAbstractScrollArea* area) {
    area->setStyleSheet(
        QStringLiteral("QAbstractScrollArea { border: 1px solid palette(mid); padding: 1px; }"
                       "QAbstractScrollArea:focus { border: 2px solid palette(highlight); padding: 0px; }"));
}
} // namespace

void Center(QWidget* window) {
    if (!window) return;
    if (!window->testAttribute(Qt::WA_Resized)) window->adjustSize();
    QScreen* s = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect g = s->geometry();
    // Before the show the frame's size is not known, so the bare window is measured. A 400 by 300
    // window on a 1920 by 1080 screen at 0,0 lands at 760,390.
    const QSize size = window->isVisible() ? window->frameGeometry().size() : window->size();
    window->move(g.x() + (g.width() - size.width()) / 2, g.y() + (g.height() - size.height()) / 2);
}

// The base's flags are kept before they are replaced, so setFixedBorder(false) can bring them
// back.
InputDialog::InputDialog(QWidget* parent) : QDialog(parent), resizableFlags_(windowFlags()) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The platform shows the frame only after Tab; here it shows wherever the focus is.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now->window() == this) setAttribute(Qt::WA_KeyboardFocusChange);
    });
}

void InputDialog::setFixedBorder(bool on) {
    if (on == fixedBorder_) return;
    fixedBorder_ = on;
    setWindowFlags(on ? Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                      : resizableFlags_);
}

// Grows from the present size and never shrinks: at 400 by 300 with a layout minimum of 380 by 340
// it becomes 400 by 340. Wrapped text may then ask for more height at that width.
void InputDialog::fitFixedSize() {
    QSize need = size();
    if (QLayout* l = layout()) {
        need = need.expandedTo(l->totalMinimumSize());
        if (l->hasHeightForWidth())
            need.setHeight(std::max(need.height(), l->totalHeightForWidth(need.width())));
    }
    if (need == size() && minimumSize() == need && maximumSize() == need) return;
    // Changing the limits can bring a LayoutRequest while this runs; the flag keeps event() from
    // fitting again inside it.
    fitting_ = true;
    setFixedSize(need);
    fitting_ = false;
}

bool InputDialog::event(QEvent* event) {
    const bool done = QDialog::event(event);
    if (event->type() == QEvent::LayoutRequest && loaded_ && fixedBorder_ && !fitting_) fitFixedSize();
    return done;
}

void InputDialog::setDateCheck(DateCheck check) {
    gDateCheck = std::move(check);
}

InputDialog::DateCheck InputDialog::defaultDateCheck() {
    return [](const std::string& text, const std::string& label) {
        ChkDateRange(text, label); // advice only: the text stays as typed
    };
}

void InputDialog::setNotesBox(QWidget* notes) {
    notes_ = notes;
    if (auto* l = qobject_cast<QLabel*>(notes)) {
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
    }
    // A notes box that takes the focus (to scroll a long note) is a Tab stop like any field: it
    // shows its focus frame, and Enter moves on.
    if (auto* p = qobject_cast<QPlainTextEdit*>(notes)) {
        p->setTabChangesFocus(true);
        showFocusFrame(p);
        enterMovesOn(p);
    }
}

void InputDialog::showNote(const QString& text) {
    if (!notes_) return;
    if (auto* l = qobject_cast<QLabel*>(notes_))
        l->setText(text);
    else if (auto* e = qobject_cast<QLineEdit*>(notes_))
        e->setText(text);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(notes_))
        p->setPlainText(text);
}

void InputDialog::setHint(QWidget* field, const QString& hint) {
    if (auto* c = InputControl::controlOf(field)) {
        // Only the first hint connects; a later one just replaces the text, which the lambda reads
        // at each focus-in. A second connection would show the note twice.
        const bool first = c->hint().isNull();
        c->setHint(hint);
        if (first) connect(c, &InputControl::focusIn, this, [this, c] { showNote(c->hint()); });
        return;
    }
    // A standard widget: its own focus-in shows the hint.
    if (!plainHints_.contains(field)) field->installEventFilter(this);
    plainHints_[field] = hint;
}

void InputDialog::checkDateOnLeave(DateBox* box, const std::string& label) {
    connect(box, &InputControl::leaving, this, [box, label] {
        // Noted before the check runs, so the text counts as checked even with no check set, while
        // a check that changes the text leaves it counting as unchecked.
        box->setProperty("ardCheckedText", box->text());
        if (gDateCheck) gDateCheck(box->text().toStdString(), label);
    });
}

// An invalid property means never checked, which differs from a box checked while empty.
bool InputDialog::dateCheckedAsIs(const DateBox* box) {
    const QVariant checked = box->property("ardCheckedText");
    return checked.isValid() && checked.toString() == box->text();
}

void InputDialog::forgetDateCheck(DateBox* box) {
    box->setProperty("ardCheckedText", QVariant());
}

void InputDialog::enterMovesOn(QWidget* w) {
    if (w->property("ardEnterMovesOn").toBool()) return;
    w->setProperty("ardEnterMovesOn", true);
    w->installEventFilter(this);
}

void InputDialog::applyConventions() {
    const QList<QWidget*> all = findChildren<QWidget*>();
    for (QWidget* w : all) {
        if (InputControl::controlOf(w)) continue;
        if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) || qobject_cast<QComboBox*>(w) ||
            qobject_cast<QAbstractItemView*>(w))
            enterMovesOn(w);
        // Grids keep the look of their cells; a list shows where the focus is.
        if (auto* list = qobject_cast<QListView*>(w); list && (list->focusPolicy() & Qt::TabFocus))
            showFocusFrame(list);
        // A button's access key moves the focus to it first, so the field it is pressed in is
        // left (and checked) before the button acts.
        if (qobject_cast<QPushButton*>(w) && (w->focusPolicy() & Qt::TabFocus)) w->installEventFilter(this);
    }
}

void InputDialog::showEvent(QShowEvent* event) {
    if (!loaded_) {
        applyConventions();
        if (fixedBorder_) {
            if (!testAttribute(Qt::WA_Resized)) adjustSize();
            fitFixedSize();
        }
        // Set after the first fit, so layout requests before it are left alone; centring comes
        // last because it needs the final size.
        loaded_ = true;
        if (centre_) Center(this);
    }
    setAttribute(Qt::WA_KeyboardFocusChange);
    QDialog::showEvent(event);
}

bool InputDialog::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    // True here drops the access key: leaving the old field put up a window, and the button must
    // not act as well.
    if (w && event->type() == QEvent::Shortcut && qobject_cast<QPushButton*>(w) &&
        focusBeforeActing(w, event))
        return true;
    if (w && event->type() == QEvent::KeyPress && isEnterKey(static_cast<QKeyEvent*>(event))) {
        if (w->property("ardEnterMovesOn").toBool()) {
            focusNextField(w);
            return true;
        }
        // A button that is no default one would let Enter pass to the dialog, which presses
        // only a default button.
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            if (b->isEnabled()) b->click();
            return true;
        }
    }
    if (w && event->type() == QEvent::FocusIn && plainHints_.contains(w)) {
        auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus back from a popup, such as a combo box's own list, is no new entry, so the note
        // stays as it is.
        if (reason != Qt::PopupFocusReason) showNote(plainHints_.value(w));
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace ard::gui
