#include "platform/gui/input_control.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <utility>

namespace ard::gui {

// One observer of the application's focus changes decides what is a field's focus-in and
// what is its leaving; the focus events alone cannot tell a message box from a Tab.
class FocusTracker : public QObject {
  public:
    static void ensure() {
        static FocusTracker* tracker = nullptr;
        if (!tracker && qApp) {
            tracker = new FocusTracker(qApp);
            instance = tracker;
            connect(qApp, &QApplication::focusChanged, tracker, &FocusTracker::changed);
            qApp->installEventFilter(tracker);
        }
    }
    static int leaveDepth;
    static FocusTracker* instance;

    // Whether the press being delivered must be dropped; a mouse press also drops the
    // release that directly follows it.
    bool takeDrop(bool mouse) {
        if (!mouse) return std::exchange(leaveRaisedWindow_, false);
        if (!dropPress_) return false;
        dropPress_ = false;
        dropRelease_ = true;
        return true;
    }
    void forgetLeave() { leaveRaisedWindow_ = false; }

  protected:
    // A click that leaves a field whose check put a window up is spent on that window: the
    // press arrives only after the window is gone, and delivered then it would leave the
    // button half pressed (its release went to the window). So it is dropped, with a release
    // that follows it directly; the user clicks again after reading the warning. Should the
    // press never come (its widget went with the check), the next input forgets it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            dropPress_ = false;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (dropPress_) {
                dropPress_ = false;
                dropRelease_ = true;
                return true;
            }
            dropRelease_ = false;
            break;
        case QEvent::MouseButtonRelease:
            dropPress_ = false;
            if (dropRelease_) {
                dropRelease_ = false;
                return true;
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    using QObject::QObject;
    bool dropPress_ = false;
    bool dropRelease_ = false;
    bool leaveRaisedWindow_ = false; // the last leaving put a window up
    QList<QWidget*> leaving_;        // the windows whose field's leaving is being handled
    int windowSwitches_ = 0;
    void changed(QWidget* old, QWidget* now) {
        QPointer<InputControl> from = old ? InputControl::controlOf(old) : nullptr;
        QPointer<InputControl> to = now ? InputControl::controlOf(now) : nullptr;
        const bool sameWindow = old && now && old->window() == now->window();
        if (!sameWindow) ++windowSwitches_;
        if (from == to) return;
        if (to) {
            if (sameWindow || !to->away_) emit to->focusIn();
            to->away_ = false;
        }
        if (from) {
            if (!sameWindow) {
                from->away_ = true;
            } else if (!leaving_.contains(old->window())) {
                // Checks never nest within one window; a dialog opened from a leave handler
                // is another window and checks its own fields.
                const bool byMouse = QGuiApplication::mouseButtons() != Qt::NoButton;
                const int switches = windowSwitches_;
                ++leaveDepth;
                leaving_.append(old->window());
                struct Done {
                    FocusTracker* self;
                    ~Done() {
                        self->leaving_.removeLast();
                        --leaveDepth;
                    }
                } done{this};
                leaveRaisedWindow_ = false;
                emit from->leaving();
                if (windowSwitches_ != switches) {
                    leaveRaisedWindow_ = true;
                    if (byMouse) dropPress_ = true;
                }
            }
        }
    }
};

int FocusTracker::leaveDepth = 0;
FocusTracker* FocusTracker::instance = nullptr;

InputControl::InputControl(QWidget* parent) : QWidget(parent) {
    FocusTracker::ensure();
}

InputControl* InputControl::controlOf(QWidget* w) {
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (auto* c = qobject_cast<InputControl*>(w)) return c;
    return nullptr;
}

bool InputControl::leaveInProgress() {
    return FocusTracker::leaveDepth > 0;
}

void InputControl::watch(QWidget* inner) {
    inner->installEventFilter(this);
}

bool focusBeforeActing(QWidget* target, QEvent* event) {
    const bool mouse =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (!target || target->hasFocus() || !target->isEnabled() ||
        !(mouse || event->type() == QEvent::Shortcut))
        return false;
    if (FocusTracker::instance) FocusTracker::instance->forgetLeave();
    target->setFocus(mouse ? Qt::MouseFocusReason : Qt::ShortcutFocusReason);
    return FocusTracker::instance && FocusTracker::instance->takeDrop(mouse);
}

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
