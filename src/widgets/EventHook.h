#pragma once
// Runs a function for the events that reach one object, before the object
// sees them: the hook is the object's child and goes with it. The function
// returns true to stop an event.
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <functional>
#include <utility>

class EventHook : public QObject {
public:
    using Handler = std::function<bool(QEvent *event)>;

    static EventHook *install(QObject *target, Handler handler)
    {
        return new EventHook(target, std::move(handler));
    }

    // Return or Enter pressed on the target runs the function instead of
    // reaching the target.
    static EventHook *onEnterKey(QObject *target, std::function<void()> pressed)
    {
        return install(target, [pressed = std::move(pressed)](QEvent *event) {
            if (event->type() != QEvent::KeyPress)
                return false;
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key != Qt::Key_Return && key != Qt::Key_Enter)
                return false;
            pressed();
            return true;
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return watched == parent() ? m_handler(event) : QObject::eventFilter(watched, event);
    }

private:
    EventHook(QObject *target, Handler handler) : QObject(target), m_handler(std::move(handler))
    {
        target->installEventFilter(this);
    }
    Handler m_handler;
};
