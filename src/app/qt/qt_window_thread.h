#pragma once

#include <QObject>
#include <functional>
#include <utility>

#include "app/window_thread.h"

namespace tessarine::game {

// The window thread's queue as Qt's event loop: work posted from any thread runs there once
// the event loop is back, and work still queued when this goes is dropped with its context.
class QtWindowThread final : public app::WindowThread {
public:
    void post(std::function<void()> work) override {
        QMetaObject::invokeMethod(&m_context, std::move(work), Qt::QueuedConnection);
    }

private:
    QObject m_context;
};

}  // namespace tessarine::game
