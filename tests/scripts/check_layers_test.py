#!/usr/bin/env python3
"""The layers hold: the table the build writes, the layer check, and the compiler's own view.

    check_layers_test.py <build folder>

- The table CMake wrote (<build>/layer_table.txt) allows what the layers may include and refuses
  every upward include, including between peers and from the Qt layers that do not see the
  Workspace.
- The layer check refuses an upward include by every spelling (from src/, relative to the file,
  with "./" or "x/../" in it, in angle brackets), a Qt header in a Qt-free layer, a file outside
  src/, a folder not in the table, and a .cpp missing from its list; it accepts downward includes.
- Preprocessed with the flags the build gives a layer's files (compile_commands.json), a higher
  layer's header is not found, nor a test double's.
"""
import json
import pathlib
import shlex
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "scripts"))
import check_layers  # noqa: E402

BUILD = None  # set from the command line


class RealTable(unittest.TestCase):
    def setUp(self):
        self.table = check_layers.Table((BUILD / "layer_table.txt").read_text(encoding="utf-8"))

    def test_what_each_layer_may_include(self):
        cases = [
            ("geometry", "common", True), ("geometry", "settings", True),
            ("common", "settings", False), ("settings", "geometry", False),
            ("platform", "settings", False), ("settings", "platform", False),  # peers
            ("geometry", "tunnel/solver", False), ("airfoils/naca6", "airfoils/builders", False),
            ("airfoils/naca6", "import", False), ("import", "airfoils/naca6", False),  # peers
            ("tunnel/plots", "tunnel/solver", True), ("tunnel/solver", "tunnel/plots", False),
            ("tunnel/solver", "app", False), ("wing", "app", False), ("app", "wing", True),
            ("geometry", "ui", False), ("wing", "platform/qt", False),
            ("tunnel/solver", "tunnel/solver/qt", False),
            ("ui", "app/qt", False), ("ui", "app", False), ("ui", "platform/qt", True),
            ("platform/qt", "app", False), ("platform/qt", "ui", False),
            ("tunnel/solver/qt", "airfoils/store/qt", True),
            ("airfoils/store/qt", "tunnel/solver/qt", False),
            ("airfoils/naca6/qt", "import/qt", False),  # peers
            ("tunnel/solver/qt", "tunnel/plots", False), ("tunnel/solver/qt", "app", True),
            ("tunnel/solver/qt", "app/qt", False), ("app/qt", "tunnel/plots/qt", True),
            ("app/qt", "wing", True),
        ]
        for src, dst, expected in cases:
            with self.subTest(src=src, dst=dst):
                self.assertEqual(self.table.allowed(src, dst), expected)

    def test_the_tree_passes(self):
        self.assertEqual(check_layers.check(self.table), [])


# A small tree of its own: geometry over common, its windows over both.
FIXTURE_TABLE = """\
layer common core below
sources common
layer geometry core below common
sources geometry cubic.cpp
layer app core below common geometry
sources app
layer geometry/qt windows below common geometry app
sources geometry/qt plot.cpp
tests a_test.cpp
"""


class Check(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.dir.name)
        for f in ["src/common/array.h", "src/geometry/cubic.h", "src/app/workspace.h",
                  "src/geometry/qt/plot.h", "tests/support/fake.h"]:
            self.write(f, "#pragma once\n")
        self.write("src/geometry/cubic.cpp", '#include "geometry/cubic.h"\n')
        self.write("src/geometry/qt/plot.cpp", '#include "app/workspace.h"\n#include <QWidget>\n')
        self.write("tests/a_test.cpp", "")
        self.table = check_layers.Table(FIXTURE_TABLE)

    def tearDown(self):
        self.dir.cleanup()

    def write(self, rel, text):
        p = self.root / rel
        p.parent.mkdir(parents=True, exist_ok=True)
        p.write_text(text)

    def faults(self):
        return check_layers.check(self.table, self.root)

    def test_the_fixture_passes(self):
        self.assertEqual(self.faults(), [])

    def test_includes_by_every_spelling(self):
        cases = [  # (file, include line, a part of the fault, or None)
            ("src/geometry/cubic.h", '#include "app/workspace.h"', "geometry may not include app/workspace.h"),
            ("src/geometry/cubic.h", '#include "../app/workspace.h"', "geometry may not include app/workspace.h"),
            ("src/geometry/cubic.h", '#include "./../app/workspace.h"', "geometry may not include app/workspace.h"),
            ("src/geometry/cubic.h", '#include "geometry/../app/workspace.h"',
             "geometry may not include app/workspace.h"),
            ("src/geometry/cubic.h", '#  include <app/workspace.h>', "geometry may not include app/workspace.h"),
            ("src/geometry/cubic.cpp", '#include "qt/plot.h"', "geometry may not include geometry/qt/plot.h"),
            ("src/common/array.h", '#include "geometry/cubic.h"', "common may not include geometry/cubic.h"),
            ("src/geometry/qt/plot.h", '#include "../../app/workspace.h"', "spell the include \"app/workspace.h\""),
            ("src/geometry/cubic.h", '#include "../common/array.h"', "spell the include \"common/array.h\""),
            ("src/geometry/cubic.cpp", '#include "cubic.h"', "spell the include \"geometry/cubic.h\""),
            ("src/geometry/cubic.h", '#include <QString>', "Qt header <QString> in the Qt-free layer geometry"),
            ("src/geometry/cubic.h", '#include "../../tests/support/fake.h"', "is outside src/"),
            ("src/geometry/cubic.h", '#include "common/array.h"', None),
            ("src/geometry/qt/plot.h", '#include "geometry/cubic.h"', None),
            ("src/geometry/cubic.h", '#include <vector>', None),
            ("src/geometry/cubic.h", '#include "generated/not_here.h"', None),
        ]
        for rel, line, fault in cases:
            with self.subTest(file=rel, line=line):
                original = (self.root / rel).read_text()
                self.write(rel, original + line + "\n")
                found = self.faults()
                self.write(rel, original)
                if fault is None:
                    self.assertEqual(found, [])
                else:
                    self.assertEqual(len(found), 1, found)
                    self.assertIn(fault, found[0])
                    self.assertTrue(found[0].startswith(rel + ":"), found[0])

    def test_files_left_out_of_the_build(self):
        cases = [
            ("src/geometry/stations.cpp", "src/geometry/stations.cpp: not in the source list of geometry"),
            ("src/geometry/detail/x.h", "src/geometry/detail/x.h: folder src/geometry/detail is not in the layer table"),
            ("tests/geometry/b_test.cpp", "tests/geometry/b_test.cpp: in no test program's list"),
        ]
        for rel, fault in cases:
            with self.subTest(file=rel):
                self.write(rel, "")
                found = self.faults()
                (self.root / rel).unlink()
                self.assertEqual(len(found), 1, found)
                self.assertTrue(found[0].startswith(fault), found[0])
        (self.root / "src/geometry/cubic.cpp").unlink()
        found = self.faults()
        self.assertEqual(len(found), 1, found)
        self.assertTrue(found[0].startswith("src/geometry/cubic.cpp: listed in src/CMakeLists.txt but missing"))


class Compiler(unittest.TestCase):
    """A probe preprocessed with the flags of a layer's own file finds only the headers below."""

    def setUp(self):
        self.commands = {}
        for c in json.loads((BUILD / "compile_commands.json").read_text(encoding="utf-8")):
            self.commands[pathlib.Path(c["file"]).resolve()] = c

    def compiles(self, layer_file, include):
        c = self.commands.get((ROOT / layer_file).resolve())
        if c is None:
            self.skipTest(f"{layer_file} is not built here")
        args = shlex.split(c["command"]) if "command" in c else list(c["arguments"])
        kept, skip = [], False
        for a in args:
            if skip:
                skip = False
            elif a in ("-o", "-c", "-MF", "-MT"):
                skip = True
            elif a not in ("-MD", "ccache"):
                kept.append(a)
        with tempfile.TemporaryDirectory() as d:
            probe = pathlib.Path(d) / "probe.cpp"
            probe.write_text(f"#include {include}\n")
            r = subprocess.run(kept + ["-E", "-o", "/dev/null", str(probe)], cwd=c["directory"],
                               capture_output=True, text=True)
        return r.returncode == 0, r.stderr

    def test_headers_found_by_a_layer(self):
        cases = [  # (a file of the layer, include, found)
            ("src/geometry/cubic.cpp", '"common/array.h"', True),
            ("src/geometry/cubic.cpp", '"settings/settings.h"', True),
            ("src/geometry/cubic.cpp", '"app/workspace.h"', False),
            ("src/geometry/cubic.cpp", '"tunnel/solver/analysis.h"', False),
            ("src/geometry/cubic.cpp", '"geometry/qt/airfoil_plot.h"', False),
            ("src/geometry/cubic.cpp", "<QString>", False),
            ("src/common/numtext.cpp", '"settings/settings.h"', False),
            ("src/tunnel/solver/analysis.cpp", '"tunnel/plots/tunnel_plots.h"', False),
            ("src/wing/planform.cpp", '"tunnel/solver/analysis.h"', True),
            ("src/ui/controls.cpp", '"app/qt/fMainForm.h"', False),
            ("src/ui/controls.cpp", '"app/workspace.h"', False),
            ("src/platform/qt/qt_platform.cpp", '"ui/controls.h"', False),
            # The test doubles are seen by the tests, never by a layer of src/.
            ("src/common/numtext.cpp", '"doubles/recording_canvas.h"', False),
            ("src/platform/launcher.cpp", '"doubles/scripted_dialogs.h"', False),
            ("src/app/qt/fMainForm.cpp", '"doubles/scripted_dialogs.h"', False),
            ("tests/common/numtext_test.cpp", '"doubles/recording_canvas.h"', True),
        ]
        for layer_file, include, found in cases:
            with self.subTest(file=layer_file, include=include):
                ok, err = self.compiles(layer_file, include)
                self.assertEqual(ok, found, err)


if __name__ == "__main__":
    BUILD = pathlib.Path(sys.argv.pop(1)).resolve()
    unittest.main()
