"""A test that ends before CTest stops it, so that it ends the programs it started.

Each test ends what it started in its `finally` blocks. CTest stops a test that outlives its time
limit with SIGKILL, which runs none of them and leaves the test's programs running. CTest gives
the test its limit in TESSARINE_CTEST_TIMEOUT; `end_in_time` stops the test a little earlier
itself, with an exception, so that its `finally` blocks still run.
"""
import os
import signal

# Enough to kill and wait for a few programs and remove a temporary folder.
_CLEANUP_SECONDS = 15


class TookTooLong(SystemExit):
    pass


def end_in_time():
    """Stops the test with TookTooLong a little before CTest would kill it."""
    try:
        limit = int(os.environ.get("TESSARINE_CTEST_TIMEOUT", ""))
    except ValueError:
        return
    if limit <= 2 * _CLEANUP_SECONDS:
        return

    def stop(_signal, _frame):
        raise TookTooLong(f"the test took longer than {limit - _CLEANUP_SECONDS} s, close to "
                          f"its time limit of {limit} s; stopped to end what it started")
    signal.signal(signal.SIGALRM, stop)
    signal.alarm(limit - _CLEANUP_SECONDS)
