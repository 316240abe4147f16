#pragma once

#include <cstdint>

namespace tessarine::skin {

// A count of pixels that one skin load may spend, so that no archive, however small, can make
// the load allocate or scan without end. Once a request would pass the limit the budget is
// spent for good: that request and every later one are refused.
class PixelBudget {
public:
    explicit PixelBudget(std::int64_t limit) : m_limit(limit) {}

    // Takes `pixels` (0 or more) from the budget; false, and nothing taken, when they do not fit
    // or the budget is already spent.
    bool take(std::int64_t pixels) {
        if (m_spent || pixels < 0 || pixels > m_limit - m_used) {
            m_spent = true;
            return false;
        }
        m_used += pixels;
        return true;
    }

    bool spent() const { return m_spent; }
    std::int64_t used() const { return m_used; }
    std::int64_t limit() const { return m_limit; }

private:
    std::int64_t m_limit;
    std::int64_t m_used = 0;
    bool m_spent = false;
};

}  // namespace tessarine::skin
