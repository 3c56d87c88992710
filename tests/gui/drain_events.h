// Letting the program finish what it has set going, without waiting a fixed time: a test that
// shows that nothing more happens drains the event queue and then checks, so under load it
// still sees every event already on its way (a fixed wait could end before them).
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTest>

namespace guitest {

namespace detail {
class EventCounter : public QObject {
  public:
    int delivered = 0;

  protected:
    bool eventFilter(QObject*, QEvent*) override {
        ++delivered;
        return false;
    }
};
} // namespace detail

// Delivers the posted events, the window system's events, the timers already due and the
// deferred deletions, round after round, until a round delivers none.
inline void drainEvents() {
    detail::EventCounter counter;
    QCoreApplication::instance()->installEventFilter(&counter);
    int round = 0;
    for (; round < 1000; ++round) {
        counter.delivered = 0;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (counter.delivered == 0) break;
    }
    QCoreApplication::instance()->removeEventFilter(&counter);
    QVERIFY2(round < 1000, "the event queue never ran empty");
}

} // namespace guitest
