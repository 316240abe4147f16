"""The tables the end-to-end benchmarks print: medians with their range per program, the ratio
of this build's median to each other program's, and the machine's load."""
import os
import statistics

# The programs a run may compare, in the table's order; the first is the one measured.
ROLES = ("build", "baseline", "bovo")


def spread(values):
    """(median, min, max, count) of the values that are not None; None when there are none."""
    values = [v for v in values if v is not None]
    if not values:
        return None
    return statistics.median(values), min(values), max(values), len(values)


def quantile(values, q):
    values = sorted(values)
    if not values:
        return None
    position = q * (len(values) - 1)
    low = int(position)
    high = min(low + 1, len(values) - 1)
    return values[low] + (values[high] - values[low]) * (position - low)


def cell_text(s, digits):
    if s is None:
        return "-"
    return f"{s[0]:.{digits}f} ({s[1]:.{digits}f} to {s[2]:.{digits}f})"


def roles_of(records):
    return [role for role in ROLES if any(r["role"] == role for r in records)]


def table(records, rows, label_width=52, cell_width=26):
    """One line per row that has a value: the row's (label, decimals, values of one program's
    records) for every program in the records, then build / other for each other program.
    Lower is better for every row."""
    roles = roles_of(records)
    by_role = {role: [r for r in records if r["role"] == role] for role in roles}
    others = roles[1:] if roles and roles[0] == "build" else []
    lines = [f"{'':{label_width}}" + "".join(f"{role:>{cell_width}}" for role in roles) +
             "".join(f"{'build/' + other:>16}" for other in others)]
    for label, digits, values in rows:
        stats = [spread(values(by_role[role])) for role in roles]
        if all(s is None for s in stats):
            continue
        row = f"{label:{label_width}}" + "".join(f"{cell_text(s, digits):>{cell_width}}"
                                                 for s in stats)
        for index in range(1, len(others) + 1):
            ours, theirs = stats[0], stats[index]
            fits = ours is not None and theirs is not None and theirs[0] > 0 and ours[0] >= 0
            row += f"{ours[0] / theirs[0]:>16.2f}" if fits else f"{'-':>16}"
        lines.append(row)
    return lines


def load_line(loads):
    loads = spread(loads)
    if loads is None:
        return "load average: not read"
    return (f"load average at the launches: median {loads[0]:.2f}, {loads[1]:.2f} to "
            f"{loads[2]:.2f}, on {os.cpu_count()} cores")


def open_log(out):
    """A function that prints a line and adds it to OUT/log.txt."""
    log_file = open(os.path.join(out, "log.txt"), "a")

    def log(text):
        print(text, flush=True)
        log_file.write(text + "\n")
        log_file.flush()

    return log
