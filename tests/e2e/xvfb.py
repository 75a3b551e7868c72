"""A private X display: Xvfb on the first free display number."""

import os
import select
import subprocess
import time

from child_process import die_with_parent

_START_TIMEOUT_S = 10


class Xvfb:
    """Xvfb with one 24-bit screen of the given size. `display` is ":N"."""

    def __init__(self, width, height, log_path):
        self.width, self.height = width, height
        read_end, write_end = os.pipe()
        self._log = open(log_path, "wb")
        try:
            # -displayfd: Xvfb picks a free display number and writes it here.
            self._process = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                 f"{width}x{height}x24", "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_end,), stdin=subprocess.DEVNULL,
                stdout=self._log, stderr=subprocess.STDOUT,
                preexec_fn=die_with_parent)
        except FileNotFoundError:
            self._log.close()
            raise RuntimeError("Xvfb is not installed (Debian package xvfb; bash tools/setup.sh)") from None
        finally:
            os.close(write_end)
        try:
            number = self._read_display_number(read_end, log_path)
        except BaseException:
            self.stop()
            raise
        finally:
            os.close(read_end)
        self.display = f":{number}"

    def _read_display_number(self, read_end, log_path):
        deadline = time.monotonic() + _START_TIMEOUT_S
        text = b""
        while not text.endswith(b"\n"):
            remaining = deadline - time.monotonic()
            if remaining <= 0 or self._process.poll() is not None:
                raise RuntimeError(
                    f"Xvfb did not start within {_START_TIMEOUT_S} s "
                    f"(status {self._process.poll()}); see {log_path}")
            ready, _, _ = select.select([read_end], [], [], remaining)
            if ready:
                chunk = os.read(read_end, 64)
                if not chunk:
                    raise RuntimeError(f"Xvfb closed its display pipe without a number; see {log_path}")
                text += chunk
        return int(text.strip())

    def stop(self):
        if self._process.poll() is None:
            self._process.terminate()
            try:
                self._process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self._process.kill()
                self._process.wait()
        self._log.close()
