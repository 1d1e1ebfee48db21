#!/usr/bin/env python3
"""The layer check: every include of src/ goes to its own layer or one below, by any spelling.

The layer table is CMake's (src/CMakeLists.txt, cmake/QwLayers.cmake): configuring writes it into
the build folder as layer_table.txt, and every build runs this check on it before compiling:

    check_layers.py <build>/layer_table.txt

The table's lines:
    root <repository folder>
    layer <folder> <core|qt|windows> below <folder>...   what the layer's library links
    sources <folder> <file>...                          the .cpp files its library is built from
    tests <file>...                                     the test programs' .cpp files (tests/)

Each file of src/ belongs to the layer of its folder (src/main.cpp, the program, may include
everything). An include names a file of src/ when the compiler would find one, either beside the
including file (a relative spelling such as "../app/workspace.h") or from src/ ("app/workspace.h",
the only spelling allowed); it must be of the file's own layer or of one its library links. A
Qt-free (core) layer includes no Qt header. Every .cpp of src/ must be in its layer's list and
every .cpp of tests/ in a test program's, so that nothing is silently left out of the build.
Exit status 1 lists every fault.
"""
import pathlib
import posixpath
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
QT_HEADER = re.compile(r"Q[A-Za-z]|qt")
PROGRAM = "."  # src/ itself: main.cpp


class Table:
    def __init__(self, text):
        self.root = None
        self.kind = {}     # folder -> core | qt | windows
        self.below = {}    # folder -> set of folders it may include
        self.sources = {}  # folder -> listed .cpp names
        self.tests = None  # None: the tests are not built, so not checked
        for line in text.splitlines():
            words = line.split()
            if not words:
                continue
            if words[0] == "root":
                self.root = pathlib.Path(line.split(None, 1)[1])
            elif words[0] == "layer":
                folder, kind = words[1], words[2]
                self.kind[folder] = kind
                self.below[folder] = set(words[4:])
            elif words[0] == "sources":
                self.sources[words[1]] = set(words[2:])
            elif words[0] == "tests":
                self.tests = (self.tests or set()) | set(words[1:])

    def allowed(self, src, dst):
        return src == PROGRAM or src == dst or dst in self.below.get(src, ())


def resolve(src_root, including, name, quoted):
    """The file of src/ an include names, as the compiler finds it, and whether the spelling is
    relative to the including file. None when it names no file of src/ (a system header)."""
    if quoted and including.parent != src_root:
        beside = pathlib.Path(posixpath.normpath((including.parent / name).as_posix()))
        if beside.is_file():
            return beside, True
    from_root = pathlib.Path(posixpath.normpath((src_root / name).as_posix()))
    if from_root.is_file():
        return from_root, ".." in pathlib.PurePosixPath(name).parts or "." in name.split("/")
    return None, False


def check(table, root=None):
    root = pathlib.Path(root) if root else table.root
    src_root = root / "src"
    faults = []
    for path in sorted(src_root.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        rel = path.relative_to(root).as_posix()
        folder = path.parent.relative_to(src_root).as_posix()
        if folder != PROGRAM and folder not in table.kind:
            faults.append(f"{rel}: folder src/{folder} is not in the layer table (src/CMakeLists.txt)")
            continue
        if path.suffix == ".cpp" and folder != PROGRAM and path.name not in table.sources.get(folder, ()):
            faults.append(f"{rel}: not in the source list of {folder} (src/CMakeLists.txt)")
        core = table.kind.get(folder) == "core"
        text = path.read_text(encoding="utf-8", errors="replace")
        for n, line in enumerate(text.splitlines(), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            kind, name = m.groups()
            target, relative = resolve(src_root, path, name, kind == '"')
            if target is None:
                if kind == "<" and core and QT_HEADER.match(name):
                    faults.append(f"{rel}:{n}: Qt header <{name}> in the Qt-free layer {folder}")
                continue
            try:
                spelled = target.relative_to(src_root).as_posix()
            except ValueError:
                faults.append(f"{rel}:{n}: {name} is outside src/")
                continue
            dst = posixpath.dirname(spelled) or PROGRAM
            if not table.allowed(folder, dst):
                faults.append(f"{rel}:{n}: {folder} may not include {spelled} ({dst} is not below {folder})")
            elif relative:
                faults.append(f"{rel}:{n}: spell the include \"{spelled}\" (from src/), not \"{name}\"")
    for folder, names in sorted(table.sources.items()):
        for name in sorted(names):
            if not (src_root / folder / name).is_file():
                faults.append(f"src/{folder}/{name}: listed in src/CMakeLists.txt but missing")
    tests_root = root / "tests"
    for path in sorted(tests_root.rglob("*.cpp")) if table.tests is not None else ():
        rel = path.relative_to(tests_root).as_posix()
        if rel not in table.tests:
            faults.append(f"tests/{rel}: in no test program's list (tests/CMakeLists.txt)")
    return faults


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[0])
        print("usage: check_layers.py <build>/layer_table.txt")
        return 2
    table = Table(pathlib.Path(argv[1]).read_text(encoding="utf-8"))
    faults = check(table)
    for f in faults:
        print(f)
    if faults:
        print(f"Layer check: {len(faults)} fault(s).")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
