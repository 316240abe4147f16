"""The one factor every wall-clock bound of the tests is multiplied by.

The tests wait for events; a bound only stops a wait for something that never comes. Sanitizer
builds run several times slower and a busy machine slows every process, so the factor is
TESSARINE_TEST_TIME_SCALE when set, else the build's own (TESSARINE_TEST_TIME_SCALE_DEFAULT, which
CMake gives the tests it registers), else 1. A value that is not a number from 1 to 100 is ignored.
"""

import os


def _factor():
    for name in ("TESSARINE_TEST_TIME_SCALE", "TESSARINE_TEST_TIME_SCALE_DEFAULT"):
        try:
            value = float(os.environ.get(name, ""))
        except ValueError:
            continue
        if 1.0 <= value <= 100.0:
            return value
    return 1.0


SCALE = _factor()


def scaled(seconds):
    """`seconds` as the bound of a wait in this build and on this machine."""
    return seconds * SCALE
