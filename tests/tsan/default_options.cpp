// The ThreadSanitizer build's defaults, compiled into each of its programs so that a test, a
// build-time generator or the game started by hand all read the same suppressions. TSAN_OPTIONS
// in the environment still adds to them or overrides them.

extern "C" const char* __tsan_default_options();

extern "C" const char* __tsan_default_options() {
    // halt_on_error: the first race fails the program, so no test passes beside a report.
    // second_deadlock_stack: a lock-order report shows where both locks were taken.
    return "suppressions=" TESSARINE_TSAN_SUPPRESSIONS
           ":halt_on_error=1:second_deadlock_stack=1:history_size=4";
}
