#!/usr/bin/env python3
"""Checks that every include under src/ goes only downward through the layers below.

Each folder of src/ is one layer. The table lists the computation (Qt-free) folders from the
bottom up; folders on one row are peers and may not include each other. Then:
  - a Qt-free folder includes only its own files and folders of lower rows, and no Qt header;
  - app (the Workspace, which aggregates every subsystem's state) sits above them all;
  - platform/qt and then ui (the widget kit) sit above the Qt-free folders but do not see app: only
    the shell and the windows see the whole Workspace;
  - a subsystem's window folder X/qt includes ui, platform/qt, app, the Qt-free folders up to
    X's own row, and the window folders of lower rows;
  - app/qt (the shell) and src/main.cpp may include everything.
A new folder must be added to the table. Exit status 1 lists every include that breaks a rule.
"""
import pathlib
import re
import sys

# Bottom to top: the subsystems' "needs" order.
LAYERS = [
    ["common"],
    ["platform", "settings"],
    ["airfoils"],  # the current airfoil's arrays, shared by the geometry kernel and every generator
    ["geometry"],
    ["airfoils/store"],
    ["airfoils/naca"],
    ["airfoils/naca6", "import"],
    ["airfoils/builders"],  # the mix-and-match builder reads coordinate files through import
    ["tunnel/solver"],
    ["tunnel/plots"],
    ["tools"],
    ["output"],
    ["atmosphere"],
    ["wing"],
]
SHELL_STATE = "app"                   # the Workspace
BELOW_WINDOWS = ["platform/qt", "ui"]  # in this order
TOP = ["app/qt", "."]                 # the shell and main.cpp

RANK = {folder: i for i, row in enumerate(LAYERS) for folder in row}


def allowed(src, dst):
    """Whether a file in folder src may include a file of folder dst (both relative to src/)."""
    if src == dst or src in TOP:
        return True
    if dst in TOP:
        return False
    src_qt, dst_qt = src.endswith("/qt"), dst.endswith("/qt")
    if src in RANK:  # computation
        return dst in RANK and RANK[dst] < RANK[src]
    if src == SHELL_STATE:
        return dst in RANK
    if src in BELOW_WINDOWS:
        lower = BELOW_WINDOWS[: BELOW_WINDOWS.index(src)]
        return dst in RANK or dst in lower
    if src_qt and src[:-3] in RANK:  # a subsystem's windows
        own = RANK[src[:-3]]
        if dst in RANK:
            return RANK[dst] <= own
        if dst == SHELL_STATE or dst in BELOW_WINDOWS:
            return True
        return dst_qt and dst[:-3] in RANK and RANK[dst[:-3]] < own
    return False


def known(folder):
    return (folder in RANK or folder in TOP or folder == SHELL_STATE or folder in BELOW_WINDOWS
            or (folder.endswith("/qt") and folder[:-3] in RANK))


def self_test():
    """The table's own rules, so a change to it cannot quietly allow an upward include."""
    cases = [
        ("geometry", "common", True), ("geometry", "settings", True),
        ("common", "settings", False), ("settings", "geometry", False),
        ("geometry", "tunnel/solver", False), ("airfoils/naca6", "airfoils/builders", False),
        ("tunnel/plots", "tunnel/solver", True), ("tunnel/solver", "tunnel/plots", False),
        ("tunnel/solver", "app", False), ("wing", "app", False), ("app", "wing", True),
        ("tunnel/solver", "tunnel/solver/qt", False), ("geometry", "ui", False),
        ("ui", "app/qt", False), ("ui", "app", False), ("platform/qt", "app", False), ("platform/qt", "ui", False),
        ("tunnel/solver/qt", "airfoils/store/qt", True), ("airfoils/store/qt", "tunnel/solver/qt", False),
        ("tunnel/solver/qt", "tunnel/plots", False), ("tunnel/solver/qt", "app", True),
        ("tunnel/solver/qt", "app/qt", False), ("app/qt", "tunnel/plots/qt", True),
    ]
    wrong = [c for c in cases if allowed(c[0], c[1]) != c[2]]
    for src, dst, expected in wrong:
        print(f"layer table: {src} -> {dst} should be {'allowed' if expected else 'refused'}")
    return not wrong


def main():
    if not self_test():
        return 1
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".") / "src"
    include = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
    faults = []
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        folder = path.parent.relative_to(root).as_posix()
        if not known(folder):
            faults.append(f"{path}: folder {folder} is not in the layer table (scripts/check_layers.py)")
            continue
        computation = folder in RANK or folder == SHELL_STATE
        for n, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            m = include.match(line)
            if not m:
                continue
            kind, name = m.groups()
            if kind == "<":
                if computation and re.match(r"Q[A-Za-z]|qt", name):
                    faults.append(f"{path}:{n}: Qt header {name} in computation folder {folder}")
                continue
            target = pathlib.PurePosixPath(name).parent.as_posix()
            if not (root / name).exists():
                continue  # a generated or system header
            if not allowed(folder, target):
                faults.append(f"{path}:{n}: {folder} may not include {name} ({target} is not below it)")
    for f in faults:
        print(f)
    if faults:
        print(f"Layering check: {len(faults)} include(s) against the layer table.")
        return 1
    print("Layering check: every include goes downward.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
