#include "platform/gui/input_control.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace ard::gui {

// One observer of the application's focus changes decides what is a field's focus-in and
// what is its leaving; the focus events alone cannot tell a message box from a Tab.
class FocusTracker : public QObject {
public:
    static void ensure() {
        static FocusTracker* tracker = nullptr;
        if (!tracker && qApp) {
            tracker = new FocusTracker(qApp);
            connect(qApp, &QApplication::focusChanged, tracker, &FocusTracker::changed);
        }
    }
    static int leaveDepth;

private:
    using QObject::QObject;
    void changed(QWidget* old, QWidget* now) {
        QPointer<InputControl> from = old ? InputControl::controlOf(old) : nullptr;
        QPointer<InputControl> to = now ? InputControl::controlOf(now) : nullptr;
        if (from == to) return;
        const bool sameWindow = old && now && old->window() == now->window();
        if (to) {
            if (sameWindow || !to->away_) emit to->focusIn();
            to->away_ = false;
        }
        if (from) {
            if (!sameWindow) {
                from->away_ = true;
            } else if (leaveDepth == 0) {
                ++leaveDepth;
                struct Done {
                    ~Done() { --leaveDepth; }
                } done;
                emit from->leaving();
            }
        }
    }
};

int FocusTracker::leaveDepth = 0;

InputControl::InputControl(QWidget* parent) : QWidget(parent) { FocusTracker::ensure(); }

InputControl* InputControl::controlOf(QWidget* w) {
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (auto* c = qobject_cast<InputControl*>(w)) return c;
    return nullptr;
}

bool InputControl::leaveInProgress() { return FocusTracker::leaveDepth > 0; }

void InputControl::watch(QWidget* inner) { inner->installEventFilter(this); }

void InputControl::showEvent(QShowEvent* event) {
    away_ = false; // a window shown again: its field's focus is new
    QWidget::showEvent(event);
}

bool isEnterKey(const QKeyEvent* e) {
    return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
           !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool InputControl::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        QPointer<InputControl> self = this;
        emit keyDown(ke->key(), ke->modifiers());
        if (!self) return true;
        if (enterMovesOn_ && isEnterKey(ke)) {
            focusNextField(qobject_cast<QWidget*>(watched));
            return true;
        }
        if (!ke->text().isEmpty() && ke->text().front().isPrint()) emit keyPress(ke->text().front());
    } else if (event->type() == QEvent::ShortcutOverride) {
        // Enter is the field's own key, never a shortcut of the dialog.
        auto* ke = static_cast<QKeyEvent*>(event);
        if (enterMovesOn_ && isEnterKey(ke)) {
            event->accept();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void focusNextField(QWidget* from) {
    if (!from) return;
    QWidget* window = from->window();
    InputControl* field = InputControl::controlOf(from);
    QWidget* outer = field ? field : from;
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if (w == window) continue;
        if (outer == w || outer->isAncestorOf(w)) continue;
        if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy()) continue;
        if (!w->isEnabled() || !w->isVisibleTo(window)) continue;
        w->setFocus(Qt::TabFocusReason);
        return;
    }
}

} // namespace ard::gui
