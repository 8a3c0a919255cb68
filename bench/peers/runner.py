"""One run of one side as a child process: its time, its peak memory, how it ended."""
import os
import signal
import subprocess
import threading
import time


class Outcome:
    def __init__(self, status, seconds=None, peak_kib=None, message="", schedule=""):
        self.status = status  # "ok", "timeout" or "failed"
        self.seconds = seconds
        self.peak_kib = peak_kib  # the child's own maximum resident set size
        self.message = message
        self.schedule = schedule  # Sorvex: "F of N" Newton results the full schedule had to give


# The peak memory comes from GNU time, the child's parent: a process forked straight from
# this driver would start its peak at the driver's own resident size.
MEMORY_PROBE = ["/usr/bin/time", "--quiet", "-f", "%M", "-o"]


def run_child(argv, stdin_path, stdout_path, stderr_path, timeout, timed_inside):
    """Runs argv in a process group of its own, killed after timeout seconds. A side that
    times itself reports "seconds=..." on stdout; otherwise the wall time around the
    child is taken."""
    report_path = stdout_path or stderr_path + ".out"
    memory_path = stderr_path + ".rss"
    env = dict(os.environ, BC_LINE_LENGTH="0")  # bc: the result on one line
    with open(stdin_path or os.devnull) as stdin, open(report_path, "w") as stdout, \
            open(stderr_path, "w") as stderr:
        start = time.perf_counter()
        child = subprocess.Popen(MEMORY_PROBE + [memory_path] + argv, stdin=stdin, stdout=stdout,
                                 stderr=stderr, env=env, start_new_session=True)
    timed_out = threading.Event()

    def kill():
        timed_out.set()
        os.killpg(child.pid, signal.SIGKILL)

    killer = threading.Timer(timeout, kill)
    killer.start()
    try:
        # Wait for the end without reaping, so the killer never meets a reused process id.
        os.waitid(os.P_PID, child.pid, os.WEXITED | os.WNOWAIT)
        wall = time.perf_counter() - start
    except BaseException:
        os.killpg(child.pid, signal.SIGKILL)
        raise
    finally:
        killer.cancel()
        killer.join()
        _, status, _ = os.wait4(child.pid, 0)
        child.returncode = os.waitstatus_to_exitcode(status)
    if timed_out.is_set():
        return Outcome("timeout")
    peak_kib = read_peak_kib(memory_path)
    if child.returncode != 0:
        return Outcome("failed", peak_kib=peak_kib, message=failure_message(child.returncode, stderr_path))
    if not timed_inside:
        return Outcome("ok", wall, peak_kib)
    report = dict(line.strip().split("=", 1) for line in open(report_path) if "=" in line)
    if "seconds" in report:
        return Outcome("ok", float(report["seconds"]), peak_kib, schedule=report.get("schedule", ""))
    return Outcome("failed", peak_kib=peak_kib, message="no seconds= in its output")


def read_peak_kib(memory_path):
    """GNU time's last line: the child's maximum resident set size in KiB."""
    words = open(memory_path).read().split() if os.path.exists(memory_path) else []
    return int(words[-1]) if words and words[-1].isdigit() else None


def failure_message(returncode, stderr_path):
    # GNU time passes a signal on as 128 + its number.
    how = "signal %d" % (returncode - 128) if returncode > 128 else "exit %d" % returncode
    last_lines = open(stderr_path).read().strip().splitlines()[-1:] or [""]
    return ("%s %s" % (how, last_lines[0][:80])).strip()
