"""Helpers for the processes the harness starts."""

import ctypes
import signal

_PR_SET_PDEATHSIG = 1


def die_with_parent():
    """For subprocess.Popen(preexec_fn=...): the child gets SIGTERM when the
    test process ends, even when that is killed outright, so no X server or
    program under test is left behind."""
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(_PR_SET_PDEATHSIG, signal.SIGTERM)
