"""The programs a test starts end with the test, however the test ends.

Each program starts as the leader of a process group of its own, so that ending it ends what it
started as well, and with the kernel told to kill it when the test's process dies: a test killed
by its time limit (SIGKILL, which runs no `finally` and no `atexit`) leaves nothing running
either. Whatever is still running when the test ends in any other way is killed at exit.
"""
import atexit
import ctypes
import os
import signal
import subprocess

_PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)
_started = []


def start(args, **popen):
    """subprocess.Popen(args, **popen), owned by this test."""
    test = os.getpid()

    def die_with_the_test():
        _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGKILL, 0, 0, 0)
        # The test may have died between the fork and the line above.
        if os.getppid() != test:
            os._exit(1)

    process = subprocess.Popen(args, start_new_session=True, preexec_fn=die_with_the_test, **popen)
    _started.append(process)
    return process


def end(process, timeout=None):
    """Ends the program and its group: politely first when `timeout` gives it time to go by
    itself (SIGTERM), then SIGKILL. Waits for it."""
    if timeout is not None and process.poll() is None:
        _signal_group(process, signal.SIGTERM)
        try:
            process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            pass
    # The group may outlive its leader: what the program started is ended too. A group id is
    # not given to another process while any member of the group is left.
    _signal_group(process, signal.SIGKILL)
    process.wait()
    if process in _started:
        _started.remove(process)


def _signal_group(process, number):
    try:
        os.killpg(process.pid, number)
    except (ProcessLookupError, PermissionError):
        pass


@atexit.register
def _end_all():
    for process in list(_started):
        end(process)
