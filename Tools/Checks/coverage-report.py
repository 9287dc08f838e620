#!/usr/bin/env python3
"""Reads what gcov counted in a coverage build and prints, for the sources under the folders asked for, what never ran.

    coverage-report.py BUILD_DIR ROOT [--lines] [FOLDER...]

Each file with something that never ran gets a line of counts and then the functions that never ran; with --lines,
also the lines that never ran inside functions that did. A summary a folder closes the report. The counts are facts
for a reader, not a goal: nothing here fails on a figure.
"""

import collections
import concurrent.futures
import json
import os
import subprocess
import sys


def gcov_units(build_dir):
    """Every unit's gcov report. A unit of a library that no program linked has no counts, and gcov reads it as
    never run, which is what it is."""
    notes = []
    for folder, _, names in os.walk(os.path.abspath(build_dir)):
        notes += [os.path.join(folder, name) for name in names if name.endswith(".gcno")]
    batches = [notes[i : i + 40] for i in range(0, len(notes), 40)]

    def run(batch):
        done = subprocess.run(
            ["gcov", "--json-format", "--stdout", *batch], capture_output=True, text=True, cwd=build_dir, check=False
        )
        return [json.loads(line) for line in done.stdout.splitlines() if line.startswith("{")]

    with concurrent.futures.ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as pool:
        for reports in pool.map(run, batches):
            yield from reports


def merge(build_dir, root, folders):
    """Per source file: the count of each line, and each function's name, first line and count. A function from a
    header stands in every unit that uses it, once for each template instance: the counts are added up."""
    prefixes = [os.path.join(root, folder.rstrip("/")) + "/" for folder in folders]
    lines = collections.defaultdict(collections.Counter)
    functions = collections.defaultdict(dict)
    for report in gcov_units(build_dir):
        for unit_file in report["files"]:
            path = os.path.normpath(os.path.join(root, unit_file["file"]))
            if not any(path.startswith(prefix) for prefix in prefixes):
                continue
            name = os.path.relpath(path, root)
            for line in unit_file["lines"]:
                lines[name][line["line_number"]] += line["count"]
            for function in unit_file["functions"]:
                key = (function["start_line"], function["start_column"])
                known = functions[name].get(key)
                shown = function["demangled_name"]
                if known:
                    shown = min(known["name"], shown, key=len)
                    count = known["count"] + function["execution_count"]
                else:
                    count = function["execution_count"]
                functions[name][key] = {"name": shown, "end": function["end_line"], "count": count}
    return lines, functions


def spans(numbers):
    """Line numbers as short ranges: 3, 7-9."""
    out = []
    for number in sorted(numbers):
        if out and number == out[-1][1] + 1:
            out[-1][1] = number
        else:
            out.append([number, number])
    return ", ".join(str(a) if a == b else f"{a}-{b}" for a, b in out)


def main():
    args = sys.argv[1:]
    show_lines = "--lines" in args
    args = [arg for arg in args if arg != "--lines"]
    if len(args) < 2:
        print("usage: coverage-report.py BUILD_DIR ROOT [--lines] [FOLDER...]", file=sys.stderr)
        return 2
    build_dir, root, folders = args[0], os.path.abspath(args[1]), args[2:] or ["Classes", "Engine"]
    lines, functions = merge(build_dir, root, folders)

    totals = collections.defaultdict(lambda: [0, 0, 0, 0])
    for name in sorted(set(lines) | set(functions)):
        counts = lines[name]
        ran_lines = sum(1 for count in counts.values() if count)
        listed = functions[name].values()
        ran_functions = sum(1 for function in listed if function["count"])
        parts = name.split("/")
        folder = "/".join(parts[:2]) + "/" if len(parts) > 2 else parts[0] + "/ (its own files)"
        for key in (folder, parts[0] + "/ (all)"):
            total = totals[key]
            total[0] += ran_lines
            total[1] += len(counts)
            total[2] += ran_functions
            total[3] += len(listed)
        if ran_lines == len(counts) and ran_functions == len(listed):
            continue
        print(f"{name}: lines {ran_lines}/{len(counts)}, functions {ran_functions}/{len(listed)}")
        unrun = sorted((key, function) for key, function in functions[name].items() if not function["count"])
        inside = set()
        for (first, _), function in unrun:
            print(f"    never ran: {function['name']}  ({first}-{function['end']})")
            inside.update(range(first, function["end"] + 1))
        if show_lines:
            rest = [number for number, count in counts.items() if not count and number not in inside]
            if rest:
                print(f"    lines never run in functions that ran: {spans(rest)}")

    print()
    print("Ran, a folder (a fact, not a target):")
    for key in sorted(totals, key=lambda key: (key.split("/")[0], key.endswith("(all)"), key)):
        ran_lines, all_lines, ran_functions, all_functions = totals[key]

        def share(part, whole):
            return f"{part}/{whole} ({100.0 * part / whole:.1f}%)" if whole else "0/0"

        print(f"  {key:32} lines {share(ran_lines, all_lines):22} functions {share(ran_functions, all_functions)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
