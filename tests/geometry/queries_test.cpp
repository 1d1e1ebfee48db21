/*
 * Tests the geometry queries: the area, centroid and arc-length report, the stored nose radius,
 * and the refusal when no airfoil exists. The report tests compare the whole message text against
 * sections whose properties can be worked out by hand. Further tests cover a NACA 0012 against its
 * exact integrals, zero area and a comma decimal separator. ComputeSectionProperties supplies the
 * raw numbers, and QueryAreaCgArcLength formats them.
 */
#include "geometry/queries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analytic_contours.h"
#include "app/workspace.h"
#include "common/numtext.h"

using namespace qw;
using namespace qwtest;

namespace {

// Writes the point count into element 0 of both arrays and the points at indices 1..size.
void SetSurface(Array<float>& x, Array<float>& y, const std::vector<std::pair<float, float>>& pts) {
  x[0] = static_cast<float>(pts.size());
  y[0] = x[0];
  for (std::size_t i = 0; i < pts.size(); ++i) {
    x[static_cast<int>(i) + 1] = pts[i].first;
    y[static_cast<int>(i) + 1] = pts[i].second;
  }
}

// Type code "N4" marks an existing airfoil, so the queries answer instead of refusing.
Workspace WithSurfaces(const std::vector<std::pair<float, float>>& upper,
                       const std::vector<std::pair<float, float>>& lower) {
  Workspace ws;
  ws.AirfoilParams()[ap::TypeCode] = "N4";
  SetSurface(ws.airfoil.UpperX, ws.airfoil.UpperY, upper);
  SetSurface(ws.airfoil.LowerX, ws.airfoil.LowerY, lower);
  return ws;
}

// Builds the expected report: a header line followed by one '\r'-terminated line per quantity.
std::string Report(const char* area, const char* xcg, const char* ycg, const char* lu, const char* ll,
                   const char* lt) {
  return std::string("Based on a chordlength of 1.0 (unity):\r\r") +
         "Estimated two-dimensional area = " + area + "\r" +
         "Estimated Xcg = " + xcg + "% X/C\r" +
         "Estimated Ycg = " + ycg + "% X/C\r" +
         "Estimated Upper_Surface_Length = " + lu + "% X/C\r" +
         "Estimated Lower_Surface_Length = " + ll + "% X/C\r" +
         "Estimated Total_Surface_Length = " + lt + "% X/C\r";
}

}  // namespace

TEST(QueryAreaCgArcLength, WorkedSections) {
  struct {
    std::vector<std::pair<float, float>> upper, lower;
    std::string text;
  } cases[] = {
      {{{0, 0}, {0.5f, 0.1f}, {1, 0}}, {{0, 0}, {0.5f, -0.1f}, {1, 0}},
       Report("0.100", "50.00", "0.00", "101.98", "101.98", "203.96")},
      // A triangle of apex 0.2 over a flat lower surface: its centroid lies a third of the way up.
      {{{0, 0}, {0.5f, 0.2f}, {1, 0}}, {{0, 0}, {0.5f, 0}, {1, 0}},
       Report("0.100", "50.00", "6.67", "107.70", "100.00", "207.70")},
      // Surfaces of different point counts; the upper one in two pieces of the same line.
      {{{0, 0}, {0.25f, 0.05f}, {0.5f, 0.1f}, {1, 0}}, {{0, 0}, {0.2f, 0}, {0.6f, 0}, {1, 0}},
       Report("0.050", "50.00", "3.33", "101.98", "100.00", "201.98")},
      // Square section 0.2 high, lower surface entirely above the chord line.
      {{{0, 0.1f}, {0, 0.3f}, {1, 0.3f}}, {{0, 0.1f}, {1, 0.1f}, {1, 0.3f}},
       Report("0.200", "50.00", "20.00", "120.00", "120.00", "240.00")},
  };
  for (auto& c : cases) {
    Workspace ws = WithSurfaces(c.upper, c.lower);
    QueryMessage m = QueryAreaCgArcLength(ws.airfoil, ws.settings.AirfoilParams);
    EXPECT_EQ(m.text, c.text);
    EXPECT_EQ(m.icon, MessageIcon::None);
    EXPECT_EQ(m.title, "Message From Quillworth");
    EXPECT_FALSE(m.refused);
  }
}

// A NACA 0012 on 401 cosine-spaced points per surface, with both surfaces sharing the same x
// values.
TEST(QueryAreaCgArcLength, Naca0012AgainstItsIntegrals) {
  Workspace ws;
  auto& af = ws.airfoil;
  const int per = 400;
  af.UpperX[0] = af.LowerX[0] = per + 1;
  for (int i = 0; i <= per; ++i) {
    // Cosine spacing packs the points at both ends, where the thickness law curves most.
    const double x = 0.5 - 0.5 * std::cos(i * kPi / per);
    af.UpperX[i + 1] = af.LowerX[i + 1] = static_cast<float>(x);
    af.UpperY[i + 1] = static_cast<float>(Naca0012(x));
    af.LowerY[i + 1] = static_cast<float>(-Naca0012(x));
  }
  // Area = 2 * integral of the thickness law; first moment likewise with x.
  const double c[] = {0.2969, -0.1260, -0.3516, 0.2843, -0.1015};
  // Each term of the thickness law integrates over 0..1 to its own fraction (the root term to 2/3,
  // x to 1/2 and so on). For the first moment every exponent rises by one, which gives 2/5, 1/3
  // and so on.
  const double area = 1.2 * (c[0] * 2.0 / 3.0 + c[1] / 2 + c[2] / 3 + c[3] / 4 + c[4] / 5);
  const double moment = 1.2 * (c[0] * 2.0 / 5.0 + c[1] / 3 + c[2] / 4 + c[3] / 5 + c[4] / 6);
  SectionProperties p = ComputeSectionProperties(af.UpperX, af.UpperY, af.LowerX, af.LowerY);
  EXPECT_TRUE(p.hasCentroid);
  EXPECT_NEAR(p.area, area, 2e-5);
  EXPECT_NEAR(p.xcg, moment / area, 1e-4);
  EXPECT_NEAR(p.ycg, 0.0, 1e-7);
  // The section is symmetric, so the two arc lengths should agree to rounding.
  EXPECT_NEAR(p.upperLength, p.lowerLength, 1e-9);
}

// With zero area the centroid is undefined, so the report writes "undefined (zero area)" rather
// than dividing and printing nan.
TEST(QueryAreaCgArcLength, ZeroAreaHasNoCentroid) {
  // A cambered line without thickness: both surfaces the same points.
  std::vector<std::pair<float, float>> line = {{0, 0}, {0.3f, 0.04f}, {0.7f, 0.03f}, {1, 0}};
  Workspace ws = WithSurfaces(line, line);
  SectionProperties p = ComputeSectionProperties(ws.airfoil.UpperX, ws.airfoil.UpperY,
                                                 ws.airfoil.LowerX, ws.airfoil.LowerY);
  EXPECT_FALSE(p.hasCentroid);
  EXPECT_NEAR(p.area, 0.0, 1e-12);
  QueryMessage m = QueryAreaCgArcLength(ws.airfoil, ws.settings.AirfoilParams);
  EXPECT_NE(m.text.find("Estimated two-dimensional area = 0.000\r"), std::string::npos);
  EXPECT_NE(m.text.find("Estimated Xcg = undefined (zero area)\r"), std::string::npos);
  EXPECT_NE(m.text.find("Estimated Ycg = undefined (zero area)\r"), std::string::npos);
  EXPECT_EQ(m.text.find("nan"), std::string::npos);
}

// The comma format holds only inside the braces, so the text is captured there and compared after
// the scope has ended.
TEST(QueryAreaCgArcLength, DecimalCommaOfTheLocale) {
  std::string text;
  {
    num::NumberFormatScope comma(num::NumberFormat{','});
    Workspace ws = WithSurfaces({{0, 0}, {0.5f, 0.1f}, {1, 0}}, {{0, 0}, {0.5f, -0.1f}, {1, 0}});
    text = QueryAreaCgArcLength(ws.airfoil, ws.settings.AirfoilParams).text;
  }
  EXPECT_EQ(text, Report("0,100", "50,00", "0,00", "101,98", "101,98", "203,96"));
}

TEST(GeometryQueries, RefusedWithoutAnAirfoil) {
  // Captureless lambdas convert to the function pointers this table stores.
  struct { QueryMessage (*query)(Workspace&); const char* text; } cases[] = {
      {[](Workspace& ws) { return QueryAreaCgArcLength(ws.airfoil, ws.settings.AirfoilParams); },
       "You have to create an airfoil before you can calculate such information."},
      {[](Workspace& ws) { return QueryNoseRadius(ws.settings.AirfoilParams); },
       "You have to create an airfoil before you can estimate the nose radius."}};
  for (auto c : cases) {
    Workspace ws;
    ws.AirfoilParams()[ap::TypeCode] = "0";
    ws.AirfoilParams()[ap::CamberToolOpen] = 1;
    QueryMessage m = c.query(ws);
    EXPECT_EQ(m.text, c.text);
    EXPECT_EQ(m.icon, MessageIcon::Critical);
    EXPECT_EQ(m.title, "Message From Quillworth");
    EXPECT_TRUE(m.refused);
    // Both refusals also clear the camber-tool flag that was set to 1 above.
    EXPECT_TRUE(ws.AirfoilParams()[ap::CamberToolOpen].Is(0.0));
  }
}

// The stored value arrives as a double, a string, a float or zero, and is always printed with two
// decimals: 1.5867 becomes 1.59 and 123.456 becomes 123.46.
TEST(QueryNoseRadius, ShowsTheStoredValue) {
  struct { SettingValue stored; const char* text; } cases[] = {
      {2.5, "Estimated nose radius = 2.50% X/C"},
      {"1.5867", "Estimated nose radius = 1.59% X/C"},
      {123.456f, "Estimated nose radius = 123.46% X/C"},
      {0.0, "Estimated nose radius = 0.00% X/C"}};
  for (auto& c : cases) {
    Workspace ws;
    ws.AirfoilParams()[ap::TypeCode] = "N4";
    ws.AirfoilParams()[ap::NoseRadiusPercent] = c.stored;
    QueryMessage m = QueryNoseRadius(ws.settings.AirfoilParams);
    EXPECT_EQ(m.text, c.text);
    EXPECT_EQ(m.icon, MessageIcon::None);
    EXPECT_FALSE(m.refused);
  }
}
