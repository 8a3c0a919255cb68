#!/usr/bin/env python3
"""The table of tools/bench-revisions.sh from its CSV (round, side, workload, n, wall,
cpu): per workload and side the median of the processes' medians (fastest and slowest
in brackets), after over before of those medians, and the median of the rounds' own
ratios with their range (each round's two processes ran back to back, so a round's
ratio saw one load on the machine).

    table.py TIMES.csv [cpu|wall]     (cpu by default)"""
import csv
import statistics
import sys


def shown(seconds):
    if seconds >= 1:
        return "%.3f s" % seconds
    return "%.2f ms" % (seconds * 1e3) if seconds >= 0.01 else "%.3f ms" % (seconds * 1e3)


def size(n):
    text = str(n)
    return "10^%d" % (len(text) - 1) if text.strip("0") == "1" else text


def main():
    column = sys.argv[2] if len(sys.argv) > 2 else "cpu"
    rows = {}  # (workload, n) -> side -> round -> seconds
    for record in csv.DictReader(open(sys.argv[1])):
        key = (record["workload"], int(record["n"]))
        rows.setdefault(key, {}).setdefault(record["side"], {})[int(record["round"])] = float(record[column])
    print("| workload | N | before | after | after/before | paired after/before (range) | rounds |")
    print("|---|---|---|---|---|---|---|")
    for (workload, n), sides in rows.items():
        before, after = sides.get("before", {}), sides.get("after", {})
        if not before or not after:
            continue
        cells = [workload, size(n)]
        for side in (before, after):
            times = list(side.values())
            cells.append("%s (%s-%s)" % (shown(statistics.median(times)), shown(min(times)), shown(max(times))))
        cells.append("%.3f" % (statistics.median(after.values()) / statistics.median(before.values())))
        ratios = [after[r] / before[r] for r in sorted(set(after) & set(before))]
        cells.append("%.3f (%.2f-%.2f)" % (statistics.median(ratios), min(ratios), max(ratios)))
        cells.append(str(len(ratios)))
        print("| " + " | ".join(cells) + " |")


if __name__ == "__main__":
    main()
