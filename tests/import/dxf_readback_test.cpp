// DXF drawings written by an independent writer (Debian's python3-ezdxf, installed by
// scripts/setup.sh) are read back by the importer's DXF reading.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "import/coordinate_file.h"
#include "import_test_support.h"

extern char** environ;

using namespace qw;
using qw::test::ImportFolder;

namespace {

constexpr const char* kPython = "/usr/bin/python3";

// Runs the program with its arguments (no shell); its exit status, or -1.
int Run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Writes <dir>/<name>.dxf in the given DXF version with the entities of `body` (Python lines
// using `msp`), and <dir>/<name>.txt with the points of the entity marked as the airfoil
// (airfoil=True), as the writer itself reports them.
void WriteDrawing(const ImportFolder& dir, const std::string& name, const std::string& version,
                  const std::string& body) {
  const std::string script = R"PY(
import sys, ezdxf
folder, name, version = sys.argv[1], sys.argv[2], sys.argv[3]
doc = ezdxf.new(version)
msp = doc.modelspace()
expected = []
def polyline(points, airfoil=False):
    msp.add_polyline2d(points)                   # its own point (the elevation) is no vertex
    if airfoil: expected.extend(points)
def lwpolyline(points, airfoil=False):
    msp.add_lwpolyline(points)
    if airfoil: expected.extend(points)
def line(a, b, airfoil=False):
    msp.add_line(a, b)
    if airfoil: expected.extend([a, b])
def spline(control, airfoil=False):
    msp.add_open_spline(control)
    if airfoil: expected.extend(control)         # control points carry 10/20; fit points 11/21
def point(p, airfoil=False):
    msp.add_point(p)
    if airfoil: expected.append(p)
)PY" + body + R"PY(
doc.saveas(folder + '/' + name + '.dxf')
with open(folder + '/' + name + '.txt', 'w') as f:
    for x, y in expected:
        f.write('%r %r\n' % (float(x), float(y)))
)PY";
  const std::string scriptPath = dir.WriteRaw(name + ".py", script);
  ASSERT_EQ(Run({kPython, scriptPath, dir.dir(), name, version}), 0)
      << "python3-ezdxf is needed (scripts/setup.sh installs it)";
}

std::vector<std::pair<float, float>> Expected(const ImportFolder& dir, const std::string& name) {
  std::ifstream in(dir.Path(name + ".txt"));
  std::vector<std::pair<float, float>> out;
  double x, y;
  while (in >> x >> y) out.emplace_back(static_cast<float>(x), static_cast<float>(y));
  return out;
}

std::vector<std::pair<float, float>> Read(const ImportFolder& dir, const std::string& name) {
  const CoordinateFile f = ReadCoordinateFile(dir.Path(name + ".dxf"));
  EXPECT_TRUE(f.outcome.ok()) << f.outcome.message;
  EXPECT_EQ(f.title, "Imported_" + name + ".dxf");
  std::vector<std::pair<float, float>> out;
  for (int i = 1; i <= f.points.Count; ++i) out.emplace_back(f.points.X[i], f.points.Y[i]);
  return out;
}

const char* kRib = R"PY(
pts = [(1.0, 0.0013), (0.75, 0.055), (0.5, 0.075), (0.25, 0.078), (0.1, 0.058), (0.0, 0.0),
       (0.1, -0.028), (0.25, -0.034), (0.5, -0.028), (0.75, -0.014), (1.0, -0.0013)]
)PY";

TEST(DxfReadback, R12PolylineAndLine) {
  ImportFolder dir;
  WriteDrawing(dir, "rib12", "R12", std::string(kRib) + "polyline(pts, True)\nline((3.5, 4.5), (7.0, 8.0))\n");
  const auto want = Expected(dir, "rib12");
  ASSERT_EQ(want.size(), 11u);
  EXPECT_EQ(Read(dir, "rib12"), want);
  // The polyline alone reads the same: its own header point is no vertex.
  WriteDrawing(dir, "alone12", "R12", std::string(kRib) + "polyline(pts, True)\n");
  EXPECT_EQ(Read(dir, "alone12"), want);
}

TEST(DxfReadback, R2000LightweightPolylineSplinePointAndPolyline) {
  ImportFolder dir;
  // The tables and block definitions of a newer drawing carry points of their own (viewport
  // corners, block base points); only the entities give airfoil points.
  WriteDrawing(dir, "rib2000", "R2000",
               std::string(kRib) +
                   "spline([(0.0, 0.0), (0.3, 0.1), (0.6, 0.1), (1.0, 0.0)])\nlwpolyline(pts, True)\n"
                   "point((0.25, -0.5))\npolyline(pts[:3])\n");
  const auto want = Expected(dir, "rib2000");
  ASSERT_EQ(want.size(), 11u);
  EXPECT_EQ(Read(dir, "rib2000"), want);
  // A spline alone gives its control points, as before.
  WriteDrawing(dir, "spline2000", "R2000", "spline([(0.0, 0.0), (0.3, 0.1), (0.6, 0.1), (1.0, 0.0)], True)\n");
  EXPECT_EQ(Read(dir, "spline2000"), Expected(dir, "spline2000"));
}

TEST(DxfReadback, AThousandPointsAreTakenAndMoreAreRefused) {
  ImportFolder dir;
  WriteDrawing(dir, "dense", "R2000",
               "lwpolyline([(1 - i / 1009.0, 0.001 * (i % 7)) for i in range(1010)], True)\n");
  EXPECT_EQ(Read(dir, "dense").size(), 1010u);
  WriteDrawing(dir, "toodense", "R2000",
               "lwpolyline([(1 - i / 1010.0, 0.001 * (i % 7)) for i in range(1011)])\n");
  const CoordinateFile f = ReadCoordinateFile(dir.Path("toodense.dxf"));
  EXPECT_FALSE(f.outcome.ok());
  EXPECT_NE(f.outcome.message.find("more than 1010"), std::string::npos) << f.outcome.message;
}

}  // namespace
