"""The table of tools/bench-compare.sh and the check of the speed issue's targets."""
import statistics

TARGET_SIZE = 10**6  # the size of the memory target
# size -> workload -> (peer, largest allowed Sorvex time / peer time).
SPEED_TARGETS = {
    10**6: {
        "product": ("libmpdec", 1.0),
        "quotient": ("libmpdec", 2.0),
        "recip7": ("mpfr", 2.0),
        "sqrt2": ("mpfr", 3.0),
        "cbrt2": ("mpfr", 4.0),
        "pi": ("mpfr", 2.0),
        "e": ("mpfr", 3.0),
        "factorial": ("gmp", 2.0),
        "pow3": ("gmp", 3.0),
        "sin": ("mpfr", 2.0),
        "atan": ("mpfr", 2.0),
        "catalan": ("mpfr", 2.0),
    },
    10**7: {
        "product": ("libmpdec", 1.0),
        "quotient": ("libmpdec", 2.0),
        "recip7": ("mpfr", 2.0),
        "sqrt2": ("mpfr", 3.0),
        "cbrt2": ("mpfr", 3.0),
        "pi": ("mpfr", 1.0),
        "e": ("mpfr", 1.0),
        "factorial": ("gmp", 1.5),
    },
}
# From 10^6 to 10^7 digits no workload's time may grow more than this many times.
GROWTH_SIZES = (10**6, 10**7)
GROWTH_AIM = 14.0
MEMORY_TARGET = ("product", 256)  # workload, MiB of Sorvex's peak resident memory at TARGET_SIZE

COLUMNS = [("workload", 9), ("N", 7), ("side", 8), ("median s", 10), ("min s", 10), ("max s", 10),
           ("Sorvex/peer", 12), ("peak MiB", 9), ("agree", 17), ("target", 17), ("note", 0)]


def format_size(n):
    power = len(str(n)) - 1
    lead = n // 10**power
    if power < 3 or n % 10**power:
        return str(n)
    return ("" if lead == 1 else "%d*" % lead) + "10^%d" % power


def format_row(values):
    return "  ".join(str(value).ljust(width) for value, (_, width) in zip(values, COLUMNS)).rstrip()


def header():
    names = format_row([name for name, _ in COLUMNS])
    return names + "\n" + "-" * len(names)


def median(cell):
    return statistics.median(cell.times) if cell.times else None


def ratio(sorvex, peer, timeout):
    """Sorvex's median over the peer's; a bound when one of them timed out."""
    if sorvex is None or sorvex is peer:
        return None, ""
    if sorvex.status == "ok" and peer.status == "ok":
        value = median(sorvex) / median(peer)
        return value, "%.2fx" % value
    if sorvex.status == "timeout" and peer.status == "ok":
        return None, ">%.0fx" % (timeout / median(peer))
    if sorvex.status == "ok" and peer.status == "timeout":
        return None, "<%.2fx" % (median(sorvex) / timeout)
    return None, ""


def speed_verdict(group, sorvex, peer, timeout):
    """(verdict, why) of a speed target, or None where the row has none."""
    target = SPEED_TARGETS.get(group.n, {}).get(group.workload)
    if target is None or target[0] != peer.side.name:
        return None
    limit = target[1]
    if sorvex is None:
        return "unmeasured", "Sorvex not in this run"
    if peer.status != "ok":
        return "unmeasured", "%s %s" % (peer.side.label, peer.note or peer.status)
    if sorvex.status == "skipped":
        return "unmeasured", "Sorvex " + sorvex.note
    if sorvex.status == "failed":
        return "MISSED", "Sorvex failed: " + sorvex.note
    if sorvex.status == "timeout":
        if timeout / median(peer) > limit:
            return "MISSED", "Sorvex timed out"
        return "unmeasured", "Sorvex timed out before the target time; raise --timeout"
    if not sorvex.agrees:
        return "MISSED", "Sorvex's digits differ"
    return ("met" if ratio(sorvex, peer, timeout)[0] <= limit else "MISSED"), ""


def memory_verdict(group, sorvex):
    """(verdict, why) of the memory target, or None where the row has none."""
    workload, limit_mib = MEMORY_TARGET
    if group.n != TARGET_SIZE or group.workload != workload:
        return None
    if sorvex is None:
        return "unmeasured", "Sorvex not in this run"
    within = sorvex.peak_kib is not None and sorvex.peak_kib / 1024 <= limit_mib
    if sorvex.status != "ok" and (within or sorvex.peak_kib is None):
        # A run cut short may not have reached its peak.
        return "unmeasured", "Sorvex " + (sorvex.note or sorvex.status)
    return ("met" if within else "MISSED"), ""


def target_column(limit_text, verdict):
    return "" if verdict is None else "%s %s" % (limit_text, verdict[0])


def status_text(cell, timeout):
    return {"timeout": "timeout>%gs" % timeout, "failed": "failed", "skipped": "skipped"}[cell.status]


def rows(group, timeout):
    """One line per side of a finished group (one workload at one size)."""
    sorvex = group.cell("sorvex")
    lines = []
    for cell in group.cells:
        if cell.status == "ok":
            times = ["%.4f" % median(cell), "%.4f" % min(cell.times), "%.4f" % max(cell.times)]
        else:
            times = [status_text(cell, timeout), "", ""]
        if cell is sorvex:
            target = target_column("<=%d MiB" % MEMORY_TARGET[1], memory_verdict(group, cell))
        else:
            limit = SPEED_TARGETS.get(group.n, {}).get(group.workload, ("", 0))[1]
            target = target_column("<=%.1fx" % limit, speed_verdict(group, sorvex, cell, timeout))
        peak = "%.1f" % (cell.peak_kib / 1024) if cell.peak_kib is not None else ""
        lines.append(format_row([group.workload, format_size(group.n), cell.side.label] + times +
                                [ratio(sorvex, cell, timeout)[1], peak, cell.agreement, target, cell.note]))
    return "\n".join(lines)


# The Newton workloads whose cost is given in products of the same size, and the aim.
STRUCTURE_WORKLOADS = ["recip7", "sqrt2"]
STRUCTURE_AIM = 4.0  # products


def structure_summary(groups):
    """Sorvex's reciprocal and square root at precision N as multiples of its own N-by-N
    product (each with its rendering), per size."""
    medians = {(group.workload, group.n): median(group.cell("sorvex")) for group in groups
               if group.cell("sorvex") is not None and group.cell("sorvex").status == "ok"}
    lines = ["Structure: Sorvex's time over its own N-by-N product at the same N (aim: at most %g):"
             % STRUCTURE_AIM]
    for n in sorted({n for _, n in medians}):
        product = medians.get(("product", n))
        parts = ["%s %.1f" % (workload, medians[workload, n] / product) for workload in STRUCTURE_WORKLOADS
                 if product and (workload, n) in medians]
        if parts:
            lines.append("  N = %-7s %s" % (format_size(n), ", ".join(parts)))
    if len(lines) == 1:
        lines.append("  not measured: needs the product and %s in the run" % " or ".join(STRUCTURE_WORKLOADS))
    return "\n".join(lines)


def targets_summary(groups, timeout):
    """Every target of the sizes in the run: met, missed, or why it was not measured."""
    sizes = sorted({group.n for group in groups} & set(SPEED_TARGETS)) or [TARGET_SIZE]
    lines = []
    for size in sizes:
        lines.append("Targets at N = %s (Sorvex's digits must agree for a speed target to count):"
                     % format_size(size))
        lines.extend(speed_lines(groups, size, timeout))
        if size == TARGET_SIZE:
            lines.append(memory_line(groups))
    lines.extend(growth_lines(groups))
    return "\n".join(lines)


def speed_lines(groups, size, timeout):
    at_size = {group.workload: group for group in groups if group.n == size}
    lines = []
    for workload, (peer_name, limit) in SPEED_TARGETS[size].items():
        claim = "%-9s Sorvex <= %.1f x %s" % (workload, limit, peer_name)
        group = at_size.get(workload)
        peer = group.cell(peer_name) if group else None
        if peer is None:
            lines.append(summary_line(claim, "", ("unmeasured", "size, workload or peer not in this run")))
        else:
            sorvex = group.cell("sorvex")
            verdict = speed_verdict(group, sorvex, peer, timeout)
            lines.append(summary_line(claim, ratio(sorvex, peer, timeout)[1], verdict))
    return lines


def memory_line(groups):
    workload, limit_mib = MEMORY_TARGET
    claim = "%-9s Sorvex peak memory <= %d MiB" % (workload, limit_mib)
    group = next((group for group in groups if group.n == TARGET_SIZE and group.workload == workload), None)
    if group is None:
        return summary_line(claim, "", ("unmeasured", "size or workload not in this run"))
    sorvex = group.cell("sorvex")
    peak = "%.0f MiB" % (sorvex.peak_kib / 1024) if sorvex and sorvex.peak_kib is not None else ""
    return summary_line(claim, peak, memory_verdict(group, sorvex))


def growth_lines(groups):
    """Sorvex's time at 10^7 over its time at 10^6, for the workloads run at both."""
    small, large = GROWTH_SIZES
    medians = {}
    for group in groups:
        sorvex = group.cell("sorvex")
        if group.n in GROWTH_SIZES and sorvex is not None and sorvex.status == "ok":
            medians[group.workload, group.n] = median(sorvex)
    workloads = [workload for workload, n in medians if n == large and (workload, small) in medians]
    if not workloads:
        return []
    lines = ["Growth from N = %s to %s (aim: at most %gx):" % (format_size(small), format_size(large), GROWTH_AIM)]
    for workload in workloads:
        growth = medians[workload, large] / medians[workload, small]
        claim = "%-9s Sorvex's time grows" % workload
        lines.append(summary_line(claim, "%.1fx" % growth, ("met" if growth <= GROWTH_AIM else "MISSED", "")))
    return lines


def summary_line(claim, measured, verdict):
    return ("  %-40s %-9s %-10s %s" % (claim, measured, verdict[0], verdict[1])).rstrip()
