/*
 * Builds a NACA 2412 of 71 points and checks how it is drawn and exported. The fixture runs the
 * NACA 4-digit generator and then ModifyMeanline with default meanline parameters, which leaves
 * ws.airfoil in the state every test reads. DrawMeanlinePlot draws into a RecordingCanvas. The
 * tests sort its items by kind and colour to count grid lines, point marks and red contour and
 * camber segments. The sheet test writes ExcelMeanlineSheet output to an xlsx in a temporary
 * folder and reads it back cell by cell.
 */
#include "tools/meanline_view.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "airfoils/naca/naca_generators.h"
#include "app/workspace.h"
#include "doubles/recording_canvas.h"
#include "tools/meanline_engine.h"

#include "../airfoils/naca/naca_test_params.h"
#include "support/temp_folder.h"
#include "support/xlsx_readback.h"

using namespace qw;
namespace fs = std::filesystem;

namespace {

using Kind = draw::RecordingCanvas::Kind;
// Lines compares colours exactly, so any change to the plot's grid greys changes the counts below.
constexpr draw::Rgb kFine{240, 240, 240}, kCoarse{192, 192, 192};

// The tool opened on a NACA 2412 of 71 points: the engine's refresh run.
class MeanlineView : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both settings are stored before generation so that the generator and PointDistributionFrom
    // read them. ShowSurfacePoints 1 is what makes the plot mark each point with a circle.
    ws.AirfoilParams()(ap::PointDistribution) = SettingValue(0);
    ws.AirfoilParams()(ap::ShowSurfacePoints) = SettingValue(1);
    naca::Naca4Options o;
    o.Construction = naca::test::Params("71", 0, false, false);
    o.CamberHeight = 2;
    o.CamberLocation = 40;
    o.Thickness = 12;
    ASSERT_TRUE(naca::GenerateNACA4Airfoil(naca::TargetOf(ws), o).ok());
    MeanlineControls c;
    c.OldName = c.ModName = "NACA 2412";
    // ModifyMeanline fills ws.airfoil and ws.meanline from the controls. The tests read its
    // GeneratedX and CamberY and the surface arrays it leaves.
    ASSERT_TRUE(ModifyMeanline(ws.airfoil, ws.meanline, ws.settings.AirfoilParams, c, MeanlineParams{}, BoxNumberOf("71"),
                               PointDistributionFrom(ws.settings.AirfoilParams))
                    .ok());
  }
  // Returns pointers into box.items, in drawing order. They stay valid only while box.items is
  // unchanged, so tests call this after drawing.
  std::vector<const draw::RecordingCanvas::Item*> Lines(draw::Rgb c) const {
    std::vector<const draw::RecordingCanvas::Item*> out;
    for (const auto& it : box.items)
      if (it.kind == Kind::Line && it.color == c) out.push_back(&it);
    return out;
  }
  Workspace ws;
  draw::RecordingCanvas box;
};

TEST_F(MeanlineView, DefaultViewDrawsGridPointsContourAndCamberLine) {
  ASSERT_TRUE(DrawMeanlinePlot(box, ws.view, ws.airfoil, ws.AirfoilParams()));
  EXPECT_FLOAT_EQ(box.left, -0.05f);
  EXPECT_FLOAT_EQ(box.top, 0.34f);
  EXPECT_EQ(box.clears, 1);
  EXPECT_EQ(box.events, 1);
  const auto fine = Lines(kFine);
  // Horizontal fine lines come first and span the view's width. Vertical ones follow and span its
  // height, the last at x = 1 from y = -0.34.
  ASSERT_EQ(fine.size(), 34u);
  EXPECT_FLOAT_EQ(fine[0]->x1, -0.05f);  // y = -0.30 across the view
  EXPECT_FLOAT_EQ(fine[0]->x2, 1.05f);
  EXPECT_FLOAT_EQ(fine[0]->y1, -0.3f);
  EXPECT_FLOAT_EQ(fine[33]->x1, 1.0f);   // x = 1 over the view's height
  EXPECT_FLOAT_EQ(fine[33]->y1, -0.34f);
  const auto coarse = Lines(kCoarse);
  // Coarse lines run only from x = 0 to x = 1 rather than across the view.
  ASSERT_EQ(coarse.size(), 16u);
  EXPECT_FLOAT_EQ(coarse[0]->x1, 0.0f);
  EXPECT_FLOAT_EQ(coarse[0]->x2, 1.0f);
  const auto marks = box.Of(Kind::Circle);
  ASSERT_EQ(marks.size(), 71u);
  // The mark radius is the view width over 500: (1.05 - (-0.05)) / 500 = 0.0022.
  EXPECT_NEAR(marks[0]->r, 0.0022, 1e-7);
  EXPECT_EQ(marks[0]->color, draw::color::kRed);
  // 70 contour segments, not closed, then 35 camber segments from the leading edge.
  const auto red = Lines(draw::color::kRed);
  ASSERT_EQ(red.size(), 70u + 35u);
  // Segment 69 is the last contour segment and ends at point 71, since GeneratedX is indexed from
  // 1.
  EXPECT_EQ(red[69]->x2, ws.airfoil.GeneratedX[71]);
  EXPECT_EQ(red[70]->x1, 0.0f);
  EXPECT_EQ(red[70]->y2, ws.airfoil.CamberY[2]);
  // The last camber segment ends at the trailing edge, x = 1.
  EXPECT_EQ(red[104]->x2, 1.0f);
}

TEST_F(MeanlineView, ZoomNoMarksAndZeroSizeView) {
  // The first and third values are the left and right ends, 0.2 and 0.42, as the fine-line checks
  // below confirm.
  ws.view.Set(viewrow::Meanline, {0.2f, 0.1f, 0.42f, -0.1f});
  // The setting is given as text here. It still turns the marks off.
  ws.AirfoilParams()(ap::ShowSurfacePoints) = SettingValue("0");
  ASSERT_TRUE(DrawMeanlinePlot(box, ws.view, ws.airfoil, ws.AirfoilParams()));
  EXPECT_TRUE(box.Of(Kind::Circle).empty());
  const auto fine = Lines(kFine);
  EXPECT_FLOAT_EQ(fine[0]->x1, 0.2f);  // fine lines still run across the view
  EXPECT_FLOAT_EQ(fine[0]->x2, 0.42f);
  EXPECT_FLOAT_EQ(Lines(kCoarse)[0]->x2, 1.0f);  // coarse lines keep their ends
  ws.AirfoilParams()(ap::ShowSurfacePoints) = SettingValue(1);
  // Redrawing into the same canvas. The first pass drew no circles, so Of returns only this pass's
  // marks, of radius 0.22 / 500.
  ASSERT_TRUE(DrawMeanlinePlot(box, ws.view, ws.airfoil, ws.AirfoilParams()));
  EXPECT_NEAR(box.Of(Kind::Circle)[0]->r, 0.22 / 500, 1e-7);

  draw::RecordingCanvas empty;
  // Left equals right, a zero-width view. DrawMeanlinePlot returns false before clearing or
  // recording anything.
  ws.view.Set(viewrow::Meanline, {0.3f, 0.1f, 0.3f, -0.1f});
  EXPECT_FALSE(DrawMeanlinePlot(empty, ws.view, ws.airfoil, ws.AirfoilParams()));
  EXPECT_EQ(empty.clears, 0);
  EXPECT_TRUE(empty.items.empty());
}

TEST_F(MeanlineView, SheetHoldsOneRowPerStation) {
  test::TempFolder tmp("meanline_sheet");
  const fs::path& dir = tmp.path();
  Workbook book;
  ExcelMeanlineSheet(book, "NACA 2412 +N4(24XX)", ws.airfoil);
  const std::string path = (dir / "meanline.xlsx").string();
  ASSERT_TRUE(XlsxSpreadsheet::WriteXlsx(book, path).ok());
  const auto sheets = test::ReadXlsx(path);
  ASSERT_EQ(sheets.size(), 1u);
  const auto& sh = sheets[0];
  EXPECT_EQ(sh.name, "Airfoil_&_Meanline");
  EXPECT_EQ(sh.Text(1, 1), "NACA 2412 +N4(24XX)");
  const char* heads[] = {"X_Upper", "Y_Upper", "X_Lower", "Y_Lower", "Camber_X", "Camber_Y"};
  // Row 3 holds the six headers and data starts at row 4.
  for (int c = 1; c <= 6; ++c) EXPECT_EQ(sh.Text(3, c), heads[c - 1]);
  EXPECT_EQ(sh.Format(3, 1), "#0.00000");
  // The format is checked at row 5000, far below the 39 filled rows, so it covers more than the
  // written cells.
  EXPECT_EQ(sh.Format(5000, 6), "#0.00000");
  // 36 stations per surface plus the three title and header rows gives a last row of 39.
  EXPECT_EQ(sh.LastRowOfColumn(1), 36 + 3);
  EXPECT_EQ(sh.Number(4, 1), 0.0);  // the leading edge first
  const auto& a = ws.airfoil;
  for (int i = 1; i <= 36; ++i) {
    EXPECT_FLOAT_EQ(sh.Number(i + 3, 2), a.UpperY[i]);
    EXPECT_FLOAT_EQ(sh.Number(i + 3, 4), a.LowerY[i]);
    // Rows pair upper and lower stations by index, and Camber_Y is their mean.
    EXPECT_FLOAT_EQ(sh.Number(i + 3, 6), (a.UpperY[i] + a.LowerY[i]) / 2);
  }
}

}  // namespace
