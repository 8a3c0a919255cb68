"""tools/bench-compare.sh: Sorvex's engine against other arbitrary-precision tools on the
same machine in one run. Every side runs each workload several times, interleaved (the
first run of every side, then the second, ...); the table gives the median, the fastest
and the slowest time, Sorvex's median over each peer's, the peak resident memory of the
child process, and whether the results agree with the reference side's digits."""
import argparse
import os
import random
import shutil
import subprocess
import sys
import tempfile

import agreement
import report
import runner
from sides import REFERENCE_ORDER, SIDES, WORKLOADS

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


class Cell:
    """One side on one workload at one size."""

    def __init__(self, side, result_path):
        self.side = side
        self.result_path = result_path
        self.status = "ok"  # until a run times out or fails, or the side is not run
        self.times = []
        self.peak_kib = None
        self.agreement = ""
        self.agrees = None
        self.note = ""

    def skip(self, note):
        self.status, self.note = "skipped", note


class Group:
    """Every side on one workload at one size."""

    def __init__(self, workload, n, cells):
        self.workload = workload
        self.n = n
        self.cells = cells

    def cell(self, side_name):
        return next((cell for cell in self.cells if cell.side.name == side_name), None)


def parse_sizes(text):
    sizes = []
    for item in text.split(","):
        mantissa, _, power = item.strip().lower().replace("10^", "1e").partition("e")
        sizes.append(int(mantissa or 1) * 10**int(power or 0))
    return sizes


def parse_options():
    parser = argparse.ArgumentParser(prog="tools/bench-compare.sh", description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--sizes", type=parse_sizes, default=[10**4, 10**5, 10**6],
                        help="digit counts N, comma-separated (1e4, 10^5 or 100000); default 1e4,1e5,1e6")
    parser.add_argument("--reps", type=int, default=3, help="runs of each side per workload and size (default 3)")
    parser.add_argument("--workloads", default=",".join(WORKLOADS),
                        help="comma-separated, from: %s (default all)" % ", ".join(WORKLOADS))
    parser.add_argument("--sides", default=",".join(side.name for side in SIDES),
                        help="comma-separated, from: %s (default all)" % ", ".join(side.name for side in SIDES))
    parser.add_argument("--timeout", type=float, default=300, help="seconds before a run is killed (default 300)")
    parser.add_argument("--seed", type=int, default=1, help="seed of the operands (default 1)")
    parser.add_argument("--build-dir", default=os.path.join(ROOT, "build", "native"),
                        help="where Sorvex's workload program is built (default build/native)")
    parser.add_argument("--keep", metavar="DIR", help="keep operands and result texts in DIR")
    options = parser.parse_args()
    for name, known in (("workloads", list(WORKLOADS)), ("sides", [side.name for side in SIDES])):
        chosen = getattr(options, name).split(",")
        unknown = [item for item in chosen if item not in known]
        if unknown:
            parser.error("unknown %s: %s" % (name, ", ".join(unknown)))
        setattr(options, name, [item for item in known if item in chosen])
    if options.reps < 1 or options.timeout <= 0 or min(options.sizes) < 1:
        parser.error("reps, timeout and sizes must be positive")
    return options


def build_sorvex(build_dir):
    """Release build of the Sorvex side; its output goes to stderr, the table to stdout."""
    steps = [["cmake", "-S", ROOT, "-B", build_dir, "-DCMAKE_BUILD_TYPE=Release"],
             ["cmake", "--build", build_dir, "--target", "sorvex_workload", "-j%d" % (os.cpu_count() or 1)]]
    for step in steps:
        if subprocess.run(step, stdout=sys.stderr).returncode != 0:
            sys.exit("Sorvex's workload program does not build; leave it out with --sides to time the peers alone")
    return os.path.join(build_dir, "bench", "peers", "sorvex_workload")


def write_operands(directory, n, seed, workloads):
    """The operand files by name (sides.py): N-digit integers a, b and c (first digit
    nonzero), long (a's digits then b's), and, when a workload takes it, prime (the first
    prime from a on, by GMP); the same for every side and every run."""
    generator = random.Random("%d-%d" % (seed, n))
    texts = {name: generator.choice("123456789") + "".join(generator.choices("0123456789", k=n - 1))
             for name in ("a", "b", "c")}
    texts["long"] = texts["a"] + texts["b"]
    if any("prime" in WORKLOADS[workload][1] for workload in workloads):
        import gmpy2
        texts["prime"] = str(gmpy2.next_prime(gmpy2.mpz(texts["a"]) - 1))
    paths = {}
    for name, text in texts.items():
        paths[name] = os.path.join(directory, "operand-%s-%d.txt" % (name, n))
        with open(paths[name], "w") as operand:
            operand.write(text)
    return paths


def plan_group(workload, n, sides, work_dir, timed_out_at):
    cells = []
    for side in sides:
        if workload not in side.limits:
            continue  # this side has no such computation
        cell = Cell(side, os.path.join(work_dir, "%s-%d.%s.txt" % (workload, n, side.name)))
        limit = side.limits[workload]
        if limit is not None and n > limit:
            cell.skip("not run above N = %s" % report.format_size(limit))
        elif (side.name, workload) in timed_out_at:
            cell.skip("timed out at N = %s" % report.format_size(timed_out_at[side.name, workload]))
        cells.append(cell)
    return Group(workload, n, cells)


def run_group(group, options, operand_paths, timed_out_at):
    operands = [operand_paths[name] for name in WORKLOADS[group.workload][1]]
    for rep in range(options.reps):
        for cell in group.cells:
            if cell.status != "ok":
                continue
            argv, stdin_path, stdout_path = cell.side.command(
                group.workload, group.n, cell.result_path, operands)
            outcome = runner.run_child(argv, stdin_path, stdout_path, cell.result_path + ".err",
                                       options.timeout, cell.side.timed_inside)
            if outcome.peak_kib is not None:
                cell.peak_kib = max(cell.peak_kib or 0, outcome.peak_kib)
            shown = "%.4f s" % outcome.seconds if outcome.status == "ok" else outcome.status
            print("  %s N=%s %s run %d: %s" % (group.workload, report.format_size(group.n),
                                               cell.side.label, rep + 1, shown), file=sys.stderr)
            if outcome.status == "ok":
                cell.times.append(outcome.seconds)
                if outcome.schedule and not outcome.schedule.startswith("0 of 0"):
                    cell.note = "schedule ran %s" % outcome.schedule
                continue
            cell.status, cell.note, cell.times = outcome.status, outcome.message, []
            if outcome.status == "timeout":
                timed_out_at[cell.side.name, group.workload] = group.n


def check_agreement(group):
    finished = {cell.side.name: cell for cell in group.cells if cell.status == "ok"}
    reference = next((finished[name] for name in REFERENCE_ORDER if name in finished), None)
    if reference is None:
        return
    reference_text = open(reference.result_path).read()
    kind = WORKLOADS[group.workload][0]
    for cell in finished.values():
        if cell is reference:
            cell.agrees, cell.agreement = True, "reference"
        else:
            cell.agrees, cell.agreement = agreement.compare(kind, group.n, open(cell.result_path).read(),
                                                            reference_text)


def main():
    options = parse_options()
    sides = [side for side in SIDES if side.name in options.sides]
    for side in sides:
        if side.name == "sorvex":
            side.program = [build_sorvex(os.path.abspath(options.build_dir))]
    work_dir = options.keep or tempfile.mkdtemp(prefix="sorvex-bench-")
    os.makedirs(work_dir, exist_ok=True)
    print("Inexact results agree when they share N - %d significant digits with the reference; "
          "bc is timed from outside its process, the others inside theirs. Times in seconds."
          % agreement.INEXACT_TOLERANCE)
    print(report.header(), flush=True)
    groups, timed_out_at = [], {}
    try:
        for n in sorted(options.sizes):
            operand_paths = write_operands(work_dir, n, options.seed, options.workloads)
            for workload in options.workloads:
                group = plan_group(workload, n, sides, work_dir, timed_out_at)
                run_group(group, options, operand_paths, timed_out_at)
                check_agreement(group)
                groups.append(group)
                print(report.rows(group, options.timeout), flush=True)
    finally:
        if not options.keep:
            shutil.rmtree(work_dir, ignore_errors=True)
    print()
    print(report.structure_summary(groups))
    print()
    print(report.targets_summary(groups, options.timeout))


if __name__ == "__main__":
    main()
