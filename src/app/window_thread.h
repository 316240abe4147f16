#pragma once

#include <functional>

namespace tessarine::app {

// The window thread's queue: work posted from any thread runs later on the window thread, once
// the work running now has returned. Work still queued when the queue goes is dropped.
class WindowThread {
public:
    virtual ~WindowThread() = default;

    virtual void post(std::function<void()> work) = 0;
};

}  // namespace tessarine::app
