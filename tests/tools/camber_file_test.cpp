/*
 * Checks the camber-file tool against independent references. The default file is compared with
 * the NACA 4-digit formula at cosine stations, and the writer's exact bytes are checked under a
 * decimal-comma format along with their read-back. The tests also cover failure messages for bad
 * and missing files, and CamberAt against a Lagrange cubic through the four points it should pick.
 * The fixture gives each test its own temporary folder, which Write fills and TearDown removes,
 * and Content reads files back byte for byte. Point arrays are 1-based, and the writer test puts
 * the count in x[0].
 */
#include "tools/camber_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "airfoils/store/store_files.h"
#include "common/numtext.h"
#include "support/temp_folder.h"

using namespace qw;
namespace fs = std::filesystem;

namespace {

class CamberFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = folder.path();
  }
  void TearDown() override {
    // Removes the folder and everything written into it, so no test sees another's files.
    fs::remove_all(dir);
  }
  // Binary mode keeps the given line endings, so each test decides whether the reader sees LF or
  // CR LF.
  std::string Write(const std::string& name, const std::string& content) {
    const std::string path = (dir / name).string();
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  // Reads in binary so the CR LF the writer emits shows up in the comparison.
  static std::string Content(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Declared before dir, so it already exists when SetUp asks for its path.
  test::TempFolder folder{"camber"};
  fs::path dir;
};

// The NACA 4-digit mean line, written out here from its published definition.
double Naca4(double m, double p, double x) {
  // Below p this is a parabola rising from 0, and from p on a second parabola falling to 0 at x =
  // 1; both reach the peak m at x = p. Example: m 0.02, p 0.2, x 0.1 gives 0.02/0.04 * (0.04 -
  // 0.01) = 0.015.
  return x < p ? m / (p * p) * (2 * p * x - x * x)
               : m / ((1 - p) * (1 - p)) * ((1 - 2 * p) + 2 * p * x - x * x);
}

// The cubic through four points in Lagrange form, independent of the closed form in the code.
double Lagrange(const double* xs, const double* ys, double x) {
  // Each term is ys[i] times a product that is 1 at xs[i] and 0 at the other three abscissas, so
  // the sum passes through all four points. The abscissas must differ.
  double sum = 0;
  for (int i = 0; i < 4; ++i) {
    double term = ys[i];
    for (int j = 0; j < 4; ++j)
      if (j != i) term *= (x - xs[j]) / (xs[i] - xs[j]);
    sum += term;
  }
  return sum;
}

}  // namespace

// The default camber file is the 4-digit line of 2 % camber at 20 % at 36 cosine stations.
TEST(DefaultCamberFile, IsTheNaca4LineAtCosineStations) {
  const auto lines = DefaultCamberLines();
  // The title line, the count line, then 36 point lines.
  ASSERT_EQ(lines.size(), 38u);
  EXPECT_EQ(lines[1], "36");
  const double pi = std::acos(-1.0);
  // As k runs from 0 to 35, x runs from 0 to 1 as (1 - cos(pi k/35))/2, and the 6e-7 tolerance
  // covers the file's six decimals. For k = 1, cos(pi/35) ≈ 0.995974 gives x ≈ 0.002013 and y =
  // 0.5 * (0.4*0.002013 - 0.002013^2) ≈ 0.000401, the text pinned in lines[3].
  for (int k = 0; k < 36; ++k) {
    const auto f = num::NumberFields(lines[2 + k]);
    ASSERT_EQ(f.size(), 2u);
    double x, y;
    ASSERT_TRUE(num::TryFileNumber(f[0], x) && num::TryFileNumber(f[1], y));
    EXPECT_NEAR(x, (1 - std::cos(pi * k / 35)) / 2, 6e-7) << k;
    EXPECT_NEAR(y, Naca4(0.02, 0.2, x), 6e-7) << k;
  }
  EXPECT_EQ(lines[3], "0.002013      0.000401");
  EXPECT_EQ(lines[20], "0.522432      0.016751");
}

TEST_F(CamberFileTest, ReadsTheDefaultFile) {
  ASSERT_TRUE(WriteDefaultCamberFile(dir.string()));
  CamberPoints c;
  ASSERT_TRUE(ReadCamberFile((dir / kCamberFileName).string(), c).ok());
  EXPECT_EQ(c.Title, "Quillworth Basic Camber");
  ASSERT_EQ(c.Count, 36);
  EXPECT_FLOAT_EQ(c.X[2], 0.002013f);
  EXPECT_FLOAT_EQ(c.Y[19], 0.016751f);
  EXPECT_FLOAT_EQ(c.X[36], 1.0f);
}

// Written with '.' and CR LF whatever the locale, y in the next print zone; read back the same.
TEST_F(CamberFileTest, WritesAndReadsBack) {
  // Both reading and writing must ignore the decimal comma set here.
  num::NumberFormatScope comma(num::NumberFormat{','});
  Array<float> x(0, 1005), y(0, 1005);
  const float xs[] = {-0.01f, 0.0f, 0.25f, 0.5f, 1.0f}, ys[] = {0.0f, 0.0f, 0.0125f, -0.0001f, 0.0f};
  x[0] = 5;
  for (int i = 1; i <= 5; ++i) {
    x[i] = xs[i - 1];
    y[i] = ys[i - 1];
  }
  const std::string path = (dir / "out.cam").string();
  ASSERT_TRUE(WriteCamberFile(path, "NACA 0012 +N4(24XX)", x, y).ok());
  // Each x field fills 14 characters, "-0.010000" plus five spaces or "0.000000" plus six, so y
  // starts in column 15 even when x is negative.
  EXPECT_EQ(Content(path),
            "NACA 0012 +N4(24XX)\r\n 5 \r\n"
            "-0.010000     0.000000\r\n0.000000      0.000000\r\n0.250000      0.012500\r\n"
            "0.500000      -0.000100\r\n1.000000      0.000000\r\n");
  CamberPoints c;
  ASSERT_TRUE(ReadCamberFile(path, c).ok());
  EXPECT_EQ(c.Title, "NACA 0012 +N4(24XX)");
  ASSERT_EQ(c.Count, 5);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_FLOAT_EQ(c.X[i], xs[i - 1]);
    EXPECT_FLOAT_EQ(c.Y[i], ys[i - 1]);
  }
}

TEST_F(CamberFileTest, FailedWriteIsReportedAndLeavesNoFile) {
  Array<float> x(0, 1005), y(0, 1005);
  // The parent folder does not exist, so opening the file fails.
  const std::string path = (dir / "missing" / "out.cam").string();
  const Outcome o = WriteCamberFile(path, "t", x, y);
  EXPECT_TRUE(o.failed());
  EXPECT_NE(o.message.find(path), std::string::npos);
  // The message joins the path with the system's error text.
  EXPECT_EQ(o.message, "The camber file " + path + " could not be written: No such file or directory.");
  // A failed write must not create the missing folder.
  EXPECT_FALSE(fs::exists(dir / "missing"));
}

TEST_F(CamberFileTest, SeparatorsOfTheFreeFormatStream) {
  CamberPoints c;
  // Commas, tabs and spaces all separate numbers, and point 4 is split over two lines. The title
  // line is taken whole, comma included.
  ASSERT_TRUE(ReadCamberFile(Write("a.cam", "Title, with comma\n  4\n0,0\n0.3\t0.01\n0.6 , 0.02\n1\n0\n"), c).ok());
  EXPECT_EQ(c.Title, "Title, with comma");
  ASSERT_EQ(c.Count, 4);
  EXPECT_FLOAT_EQ(c.X[3], 0.6f);
  EXPECT_FLOAT_EQ(c.Y[3], 0.02f);
  EXPECT_FLOAT_EQ(c.X[4], 1.0f);
}

// Every fault is reported with the file's name, and nothing is returned.
TEST_F(CamberFileTest, RejectsBadFiles) {
  // Each case holds one fault and a fragment of the message it must produce. "huge" has a value
  // beyond float range and is reported the same way as text.
  struct { const char* name; std::string content; const char* why; } cases[] = {
      {"empty", "", "it is empty"},
      {"title", "Title only\r\n", "not a whole number"},
      {"count", "T\r\nabc\r\n0 0\r\n", "not a whole number"},
      {"fraction", "T\r\n4.5\r\n0 0\r\n", "not a whole number"},
      {"few", "T\r\n3\r\n0 0\r\n0.5 0\r\n1 0\r\n", "fewer than 4"},
      {"many", "T\r\n1011\r\n", "more than 1010"},
      {"short", "T\r\n4\r\n0 0\r\n0.5 0\r\n1\r\n", "ends before point 3"},
      {"text", "T\r\n4\r\n0 0\r\n0.5 x\r\n0.7 0\r\n1 0\r\n", "point 2 is not two numbers"},
      {"equal", "T\r\n4\r\n0 0\r\n0.5 0\r\n0.5 0.1\r\n1 0\r\n", "do not rise at point 3"},
      {"falling", "T\r\n4\r\n1 0\r\n0.5 0\r\n0.2 0\r\n0 0\r\n", "do not rise at point 2"},
      {"huge", "T\r\n4\r\n0 0\r\n0.5 1e39\r\n0.7 0\r\n1 0\r\n", "point 2 is not two numbers"},
  };
  for (const auto& c : cases) {
    CamberPoints p;
    // A preset title shows that the output is left alone when reading fails.
    p.Title = "kept";
    const std::string path = Write(std::string(c.name) + ".cam", c.content);
    const Outcome o = ReadCamberFile(path, p);
    EXPECT_TRUE(o.failed()) << c.name;
    EXPECT_NE(o.message.find(c.why), std::string::npos) << c.name << ": " << o.message;
    EXPECT_NE(o.message.find(path), std::string::npos) << c.name;
    EXPECT_EQ(p.Title, "kept") << c.name;
  }
  CamberPoints p;
  const Outcome missing = ReadCamberFile((dir / "none.cam").string(), p);
  EXPECT_TRUE(missing.failed());
  // A file that does not exist gives error number 53.
  EXPECT_EQ(missing.errorNumber, 53);
  EXPECT_TRUE(ReadCamberFile(dir.string(), p).failed());  // a folder is no camber file
}

// The four points around a station: the first four up to x(4), the last four from x(n - 3),
// otherwise two on each side; the cubic through them, extrapolated outside the points.
TEST(CamberAt, CubicThroughTheFourPointsAroundTheStation) {
  const int n = 10;
  Array<float> x(0, 10), y(0, 10);
  const double xs[] = {0.1, 0.15, 0.3, 0.38, 0.5, 0.66, 0.8, 0.9, 0.95, 1.0};
  for (int i = 1; i <= n; ++i) {
    x[i] = static_cast<float>(xs[i - 1]);
    y[i] = static_cast<float>(std::sin(3 * xs[i - 1]));
  }
  // Copies the four points starting at index first into doubles for the reference cubic.
  auto lagrange = [&](int first, float at) {
    double px[4], py[4];
    for (int k = 0; k < 4; ++k) {
      px[k] = x[first + k];
      py[k] = y[first + k];
    }
    return Lagrange(px, py, at);
  };
  // first is the index of the first of the four points each station should use. For example, 0.4
  // lies between x(4) = 0.38 and x(5) = 0.5 and so uses points 3 to 6. 0.5 equals x(5) and uses 4
  // to 7, while 0.0 and 1.2 lie outside and use the end fours, 1 to 4 and 7 to 10.
  struct { float at; int first; } cases[] = {
      {0.0f, 1}, {0.12f, 1}, {0.38f, 1}, {0.4f, 3}, {0.5f, 4}, {0.55f, 4},
      {0.66f, 5}, {0.7f, 5}, {0.8f, 7}, {0.93f, 7}, {1.2f, 7}};
  // The 2e-6 tolerance covers CamberAt's float arithmetic against the double reference.
  for (auto c : cases) EXPECT_NEAR(CamberAt(x, y, n, c.at), lagrange(c.first, c.at), 2e-6) << c.at;
  // Through its points exactly.
  for (int i = 1; i <= n; ++i) EXPECT_NEAR(CamberAt(x, y, n, x[i]), y[i], 1e-6) << i;
}
