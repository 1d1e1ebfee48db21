/*
 * Draws the import plot onto a recording canvas and counts what was drawn by kind and colour.
 * After one fixture is imported, the spline modes must ring points in grey and mark and join the
 * resampled contour in red, and the raw mode must join the raw outline in black. A view with no
 * width must fall back to the standard default, and an empty importer must leave lines only.
 */
#include "import/import_plot.h"

#include <gtest/gtest.h>

#include "doubles/recording_canvas.h"
#include "import_test_support.h"
#include "settings/settings_file.h"

using namespace qw;
using Canvas = qw::draw::RecordingCanvas;

namespace {

constexpr draw::Rgb kGrey{192, 192, 192}, kRed{255, 0, 0}, kBlack{0, 0, 0};

// Counts the recorded items of kind k whose colour equals color; each comparison adds 1 when true
// and 0 when not.
int Count(const Canvas& c, Canvas::Kind k, draw::Rgb color) {
  int n = 0;
  for (const auto* i : c.Of(k)) n += i->color == color;
  return n;
}

class ImportPlot : public ::testing::Test {
 protected:
  // Reads the fixture through the importer with default settings and the import state set to Read,
  // and fails the test unless the outcome is ok.
  void Import(ImportSpline mode) {
    SettingsStore s;
    SetDefaultSettings(s);
    s.AirfoilParams[ap::ImportState] = importstate::Read;
    options.spline = mode;
    ASSERT_TRUE(GenerateImportedAirfoil(importer, airfoil, s.AirfoilParams, view, options,
                                        test::FixturePath("naca2412_selig.dat"))
                    .outcome.ok());
  }
  ImportOptions options;
  ImporterState importer;
  CurrentAirfoil airfoil;
  PlotViewTable view;
  Canvas box;
};

TEST_F(ImportPlot, SplineModesRingTheRawPointsAndDrawTheResampledContourInRed) {
  Import(ImportSpline::RSpline);
  DrawImportPlot(box, view, importer, airfoil, ImportSpline::RSpline, true);
  EXPECT_FLOAT_EQ(static_cast<float>(box.left), -0.05f);
  EXPECT_FLOAT_EQ(static_cast<float>(box.bottom), -0.34f);
  EXPECT_EQ(box.events, 1);
  // The light-grey lines come to 13 + 21; the same sum reappears in the empty-plot test below.
  EXPECT_EQ(Count(box, Canvas::Kind::Line, {240, 240, 240}), 13 + 21);
  // There are 49 grey rings against 71 red marks, and 71 marks joined without closing the contour
  // give 70 red segments.
  EXPECT_EQ(Count(box, Canvas::Kind::Circle, kGrey), 49);
  EXPECT_EQ(Count(box, Canvas::Kind::Circle, kRed), 71);
  EXPECT_EQ(Count(box, Canvas::Kind::Line, kRed), 70);  // open at the trailing edge
  EXPECT_EQ(Count(box, Canvas::Kind::Line, kBlack), 0);
  const auto circles = box.Of(Canvas::Kind::Circle);
  // The first circle recorded has twice the radius of the last, 1.1/250 against 1.1/500.
  EXPECT_FLOAT_EQ(static_cast<float>(circles.front()->r), 1.1f / 250);
  EXPECT_FLOAT_EQ(static_cast<float>(circles.back()->r), 1.1f / 500);

  // A fresh canvas keeps the second draw apart from the first; with the last argument false the
  // red marks vanish while the grey rings stay.
  box = Canvas();
  DrawImportPlot(box, view, importer, airfoil, ImportSpline::RSpline, false);
  EXPECT_EQ(Count(box, Canvas::Kind::Circle, kRed), 0);
  EXPECT_EQ(Count(box, Canvas::Kind::Circle, kGrey), 49);
}

TEST_F(ImportPlot, RawModeDrawsTheRawOutlineInBlackWithoutRedMarks) {
  Import(ImportSpline::RawPoints);
  DrawImportPlot(box, view, importer, airfoil, ImportSpline::RawPoints, true);
  // The black outline has 48 segments, one fewer than the 49 grey rings.
  EXPECT_EQ(Count(box, Canvas::Kind::Line, kBlack), 48);
  EXPECT_EQ(Count(box, Canvas::Kind::Circle, kRed), 0);
  EXPECT_EQ(Count(box, Canvas::Kind::Circle, kGrey), 49);
}

TEST_F(ImportPlot, AZeroSizeViewComesBackAsTheDefaultAndNothingImportedDrawsTheGridOnly) {
  // Left and right are both 0.3, so this view has no width.
  view.Set(viewrow::Generators, ViewRect{0.3f, 0.1f, 0.3f, -0.1f});
  DrawImportPlot(box, view, importer, airfoil, ImportSpline::RSpline, true);
  EXPECT_EQ(view.Get(viewrow::Generators), kStandardDefaultView);
  EXPECT_EQ(box.right, static_cast<double>(1.05f));
  EXPECT_TRUE(box.Of(Canvas::Kind::Circle).empty());
  // The 13 + 21 lines match the light-grey count above; the further 5 + 11 are drawn even though
  // nothing was imported.
  EXPECT_EQ(box.Of(Canvas::Kind::Line).size(), 13u + 21u + 5u + 11u);
}

}  // namespace
