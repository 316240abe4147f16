#pragma once

#include <gtest/gtest.h>

#include <QTest>

#include "test_time.h"

// Waits, with the event loop running, until a condition holds, and fails the test when it does
// not within the time, multiplied by the build's factor (test_time.h). Qt's own QTRY_ macros
// report to QTest's runner, which these tests do not use: under Google Test a failed QTRY_ only
// returns from the test, which then passes.
#define WAIT_UNTIL_WITHIN(condition, ms)                                                \
    ASSERT_TRUE(QTest::qWaitFor([&]() -> bool { return static_cast<bool>(condition); }, \
                                ::tessarine::test_time::scaledMs(ms)))                  \
        << "waited " << ::tessarine::test_time::scaledMs(ms) << " ms for: " #condition

#define WAIT_UNTIL(condition) WAIT_UNTIL_WITHIN(condition, 5000)

// Waits until `actual` equals `expected`, then compares them so a failure shows both values.
#define WAIT_EQ(actual, expected)                                               \
    do {                                                                        \
        (void)QTest::qWaitFor([&]() -> bool { return (actual) == (expected); }, \
                              ::tessarine::test_time::scaledMs(5000));          \
        ASSERT_EQ(actual, expected);                                            \
    } while (false)
