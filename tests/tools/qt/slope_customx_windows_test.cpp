// The slope analysis and chord-station redistribution windows.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "support/xlsx_readback.h"
#include "doubles/recording_spreadsheet.h"
#include "settings/qt/frmGeometryProperties.h"
#include "support/test_app.h"
#include "tools/qt/frmCustomX.h"
#include "tools/qt/frmSlopeAnalysis.h"
#include "tools/redistribution.h"
#include "tools/slope_analysis.h"
#include "ui/window_registry.h"

using namespace qw;

namespace {

// NACA 00tt half thickness and its slope.
double Thickness(double x, double t = 0.12) {
  // NACA 4-digit half thickness for thickness ratio t. At x = 1 with t = 0.12 it gives 0.6 ×
  // 0.0021 = 0.00126, an open trailing edge.
  return 5 * t * (0.2969 * std::sqrt(x) - 0.126 * x - 0.3516 * x * x + 0.2843 * x * x * x - 0.1015 * x * x * x * x);
}
double ThicknessThirdDerivative(double x, double t = 0.12) {
  // Third derivative of Thickness, used in the difference error bound. The sqrt term gives 3/8
  // x^-2.5, the linear and square terms vanish, the cube gives 6 × 0.2843 and the fourth power
  // gives -24 × 0.1015 x.
  return 5 * t * (0.2969 * 0.375 * std::pow(x, -2.5) + 6 * 0.2843 - 24 * 0.1015 * x);
}
double ThicknessSlope(double x, double t = 0.12) {
  // First derivative of Thickness. It is infinite at x = 0 because of the sqrt term.
  return 5 * t * (0.2969 * 0.5 / std::sqrt(x) - 0.126 - 2 * 0.3516 * x + 3 * 0.2843 * x * x - 4 * 0.1015 * x * x * x);
}

struct ToolWindowsTest : ::testing::Test {
  ui::TestApp t{"slopewin"};
  fMainForm* main = t.MakeMainForm();
  static constexpr int kStations = 101;

  // NACA 0012 (or a cambered section) at cosine stations: surfaces from the leading edge, the
  // contour from the upper trailing edge around the nose.
  void MakeAirfoil(double camber = 0) {
    auto& a = t.ws.airfoil;
    // Parabolic camber line with its peak of camber at x = 0.5.
    auto yc = [&](double x) { return camber * 4 * x * (1 - x); };
    for (int i = 1; i <= kStations; ++i) {
      // Cosine spacing packs stations near both ends: i = 1 gives x = 0, i = 51 gives 0.5 and i =
      // 101 gives 1.
      const double x = 0.5 * (1 - std::cos(M_PI * (i - 1) / (kStations - 1)));
      a.UpperX(i) = a.LowerX(i) = static_cast<float>(x);
      a.UpperY(i) = static_cast<float>(yc(x) + Thickness(x));
      a.LowerY(i) = static_cast<float>(yc(x) - Thickness(x));
    }
    // Element 0 of each array holds its count.
    a.UpperX(0) = a.LowerX(0) = kStations;
    int n = 0;
    // The contour runs over the upper surface from the trailing edge to the nose, then over the
    // lower surface from i = 2 so the nose is not repeated: 101 + 100 = 201 points.
    for (int i = kStations; i >= 1; --i) ++n, a.ActiveAirfoilX(n) = a.UpperX(i), a.ActiveAirfoilY(n) = a.UpperY(i);
    for (int i = 2; i <= kStations; ++i) ++n, a.ActiveAirfoilX(n) = a.LowerX(i), a.ActiveAirfoilY(n) = a.LowerY(i);
    a.ActiveAirfoilX(0) = static_cast<float>(n);
    t.ws.AirfoilParams()[ap::TypeCode] = "N4";
    t.ws.AirfoilParams()[ap::AirfoilName] = "TEST SECTION";
  }
};

}  // namespace

TEST_F(ToolWindowsTest, SlopesOfNaca0012AgreeWithTheAnalyticSlope) {
  MakeAirfoil();
  main->Menu("mnuCoordinateSlope")->trigger();
  auto* w = Windows().Find<frmSlopeAnalysis>();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->IsShown());
  // The combo offers two derivatives, and only the first-derivative label shows at first.
  EXPECT_EQ(w->cmbWhichDerivative->count(), 2);
  EXPECT_FALSE(w->picDYDX->isHidden());
  EXPECT_TRUE(w->picDYDX2->isHidden());

  // The backward difference is the slope at the middle of its segment, within the truncation
  // error h^2/24 max|y'''| of the segment (largest at its front end) and single precision.
  const SlopeTable table = ComputeSlopeTable(t.ws.airfoil);
  const auto& a = t.ws.airfoil;
  for (int i = 2; i <= kStations; ++i) {
    const double xm = 0.5 * (a.UpperX(i) + a.UpperX(i - 1));
    // Stations within 2 % of chord are skipped because the sqrt term makes y''' grow large near
    // the nose.
    if (xm < 0.02) continue;
    const double h = a.UpperX(i) - a.UpperX(i - 1);
    // The bound is h²/24 times y''' at the segment's front end, with a 5 % margin, plus 1e-5 for
    // the float coordinates. The lower surface mirrors the upper, so its slope is negated.
    const double bound = h * h / 24 * ThicknessThirdDerivative(a.UpperX(i - 1)) * 1.05 + 1e-5;
    EXPECT_NEAR(table.Upper.S[i], ThicknessSlope(xm), bound) << "x " << xm;
    EXPECT_NEAR(table.Lower.S[i], -ThicknessSlope(xm), bound);
  }
  // The plot draws x * S: the red segment ending at point 50 ends there.
  bool found = false;
  for (const ui::DrawOp& op : w->Picture1->DisplayList())
    if (op.kind == ui::DrawKind::Line && op.color == qRgb(255, 0, 0) && op.x2 == a.UpperX(50)) {
      EXPECT_NEAR(op.y2, a.UpperX(50) * table.Upper.S[50], 1e-6);
      found = true;
    }
  EXPECT_TRUE(found);

  w->cmbWhichDerivative->setCurrentIndex(1);
  EXPECT_TRUE(w->picDYDX->isHidden());
  EXPECT_FALSE(w->picDYDX2->isHidden());

  // The sheets, written and read back.
  RecordingSpreadsheet sheet;
  w->SetSpreadsheet(&sheet);
  w->cmdSendExcel->click();
  ASSERT_EQ(sheet.shown.size(), 1u);
  const std::string path = (t.folder / "slopes.xlsx").string();
  ASSERT_TRUE(XlsxSpreadsheet::WriteXlsx(sheet.shown[0], path).ok());
  const auto sheets = test::ReadXlsx(path);
  ASSERT_EQ(sheets.size(), 2u);
  EXPECT_EQ(sheets[0].name, "Upper_Surface");
  EXPECT_EQ(sheets[1].name, "Lower_Surface");
  EXPECT_EQ(sheets[0].Text(1, 3), "1st_Derivative");
  EXPECT_EQ(sheets[1].Text(1, 1), "X_Lower");
  // Row 2 is station 1 at x = 0, and its slope cell holds the text INF.
  EXPECT_EQ(sheets[0].Text(2, 3), "INF");
  EXPECT_EQ(sheets[0].LastRowOfColumn(1), kStations + 1);
  // Rows are the station number plus one header row, so row 51 is station 50. The symmetric
  // section makes the lower slope the negated upper one.
  EXPECT_NEAR(sheets[0].Number(51, 3), table.Upper.S[50], 1e-6);
  EXPECT_NEAR(sheets[1].Number(51, 3), -table.Upper.S[50], 1e-6);
}

TEST_F(ToolWindowsTest, SlopeWindowShowsItsDesignTexts) {
  MakeAirfoil();
  auto* w = Windows().Load<frmSlopeAnalysis>();
  // The ordinate labels carry a middle dot and squares: each one character on the screen.
  const QChar dot(0x00B7), squared(0x00B2);
  EXPECT_EQ(w->picDYDX->text(), QStringLiteral("(X/C)") + dot + QStringLiteral("dY/dX"));
  EXPECT_EQ(w->picDYDX2->text(),
            QStringLiteral("(X/C)") + dot + u'd' + squared + QStringLiteral("Y/dX") + squared);
  EXPECT_EQ(w->picXoverC->text(), QStringLiteral("(X/C)"));
  EXPECT_EQ(w->Label1->text(), QStringLiteral("RED=UPPER"));
  EXPECT_EQ(w->Label2->text(), QStringLiteral("BLUE=LOWER"));
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Coordinate Slope Analysis Window"));
}

TEST_F(ToolWindowsTest, SlopeZoomReadoutAndDoubleX) {
  MakeAirfoil();
  auto* w = Windows().Load<frmSlopeAnalysis>();
  // The readout shows x/c with three decimals here, and the tooltip shows both coordinates.
  w->Picture1->SendMouseMove(0, 0, 0.25f, 0.01f);
  EXPECT_EQ(Windows().Load<frmGeometryProperties>()->txtXC->text(), QString("25.000%"));
  EXPECT_EQ(w->Picture1->ToolTipText(), QString("X/C= 0.25, Y/C= 0.01"));
  // A drag from right to left still gives left 0.1 and right 0.6.
  w->Picture1->SendMouseDown(ui::kLeftButton, 0, 0.6f, 0.1f);
  w->Picture1->SendMouseMove(ui::kLeftButton, 0, 0.1f, 0.2f);
  w->Picture1->SendMouseUp(ui::kLeftButton, 0, 0.1f, 0.2f);
  const ViewRect v = t.ws.view.Get(viewrow::Slope);
  EXPECT_FLOAT_EQ(v.left, 0.1f);
  EXPECT_FLOAT_EQ(v.right, 0.6f);
  EXPECT_GT(v.top, v.bottom);
  w->cmdRestore->click();
  EXPECT_EQ(t.ws.view.Get(viewrow::Slope), kStandardDefaultView);

  // Two equal x values make a zero-width segment, so recomputing through Command1 shows the
  // division message.
  t.ws.airfoil.UpperX(30) = t.ws.airfoil.UpperX(29);
  w->Command1->click();
  EXPECT_TRUE(t.dialogs.WasAsked(kSlopeDivisionMessage));
}

TEST_F(ToolWindowsTest, SampleListRedistributesTheCurrentAirfoil) {
  MakeAirfoil(0.02);
  const std::string list = (t.folder / "sample.x_list").string();
  {
    std::ofstream f(list, std::ios::binary);
    f << "TITLE: This file contains a sample customized chord location set.\r\n";
    // The list has a title line, then the x/c values 0 to 1 in tenths, then 999, with CR LF line
    // ends.
    for (int k = 0; k <= 10; ++k) f << " " << k / 10.0 << " \r\n";
    f << " 999 \r\n";
  }
  t.ws.GeneralSettings()[gs::XListFile] = list;
  main->Menu("mnuCustomX")->trigger();
  auto* w = Windows().Find<frmCustomX>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->txtXFileName->text(), QString::fromStdString(list));
  EXPECT_EQ(w->cmbChosenAirfoil->currentText(), QString("Most  Recent  Active  Airfoil"));
  EXPECT_FALSE(w->btnSendToExcel->isEnabled());
  EXPECT_EQ(t.dialogs.MessageCount(), 0);

  RecordingSpreadsheet sheet;
  w->SetSpreadsheet(&sheet);
  w->btnInterpolate->click();
  // Interpolating alone shows nothing and only enables the send button. Sending then unchecks
  // chkExcel.
  EXPECT_TRUE(sheet.shown.empty());
  ASSERT_TRUE(w->btnSendToExcel->isEnabled());
  w->btnSendToExcel->click();
  EXPECT_FALSE(w->chkExcel->isChecked());
  ASSERT_EQ(sheet.shown.size(), 1u);
  const Worksheet& s = sheet.shown[0].Sheet(1);
  EXPECT_EQ(s.Name(), "AIRFOIL");
  EXPECT_EQ(s.Text(1, 1), "TEST SECTION");
  // 11 values give 21 stations, 11 upper from x = 1 to 0 and 10 lower from 0.1 to 1, plus two
  // header rows.
  ASSERT_EQ(s.LastRow(), 21 + 2);

  // Each station against the straight line between the two master points around it, on the
  // upper part (stations 1..11, trailing edge to leading edge) and the lower part.
  const auto& a = t.ws.airfoil;
  // Interpolates linearly between the master points around at. Past the last station it returns
  // the trailing-edge y.
  auto onSurface = [&](const Array<float>& x, const Array<float>& y, double at) {
    for (int i = 2; i <= kStations; ++i)
      if (x(i) >= at) return y(i - 1) + (y(i) - y(i - 1)) * (at - x(i - 1)) / (x(i) - x(i - 1));
    return static_cast<double>(y(kStations));
  };
  for (int k = 1; k <= 21; ++k) {
    // k = 1 to 11 maps to x = 1.0 down to 0.0, and k = 12 to 21 maps to 0.1 up to 1.0. For
    // example, k = 14 gives 0.3.
    const double x = k <= 11 ? (11 - k) / 10.0 : (k - 11) / 10.0;
    EXPECT_NEAR(s.Number(k + 2, 2), x, 1e-6) << k;
    const double y = k <= 11 ? onSurface(a.UpperX, a.UpperY, x) : onSurface(a.LowerX, a.LowerY, x);
    EXPECT_NEAR(s.Number(k + 2, 3), y, 2e-6) << k;
  }
  // The marks: a red circle at each station.
  int marks = 0;
  for (const ui::DrawOp& op : w->Picture1->DisplayList())
    marks += op.kind == ui::DrawKind::Circle && op.color == qRgb(255, 0, 0);
  EXPECT_EQ(marks, 21);
}

TEST_F(ToolWindowsTest, RedistributionRefusalsAndBrowse) {
  MakeAirfoil();
  const std::string bad = (t.folder / "bad.x_list").string();
  // This list starts with a number instead of a title line, so loading the window shows the title
  // message.
  std::ofstream(bad) << "0.5\n0.7\n999\n";
  t.ws.GeneralSettings()[gs::XListFile] = bad;
  auto* w = Windows().Load<frmCustomX>();
  EXPECT_TRUE(t.dialogs.WasAsked(kXListTitleMessage));
  EXPECT_EQ(t.dialogs.asked.back().title, kXListMessageTitle);

  // A cancelled browse keeps the list; a chosen one is stored in the setting.
  t.dialogs.files = {std::nullopt};
  w->btnBrowse->click();
  EXPECT_EQ(w->txtXFileName->text(), QString::fromStdString(bad));
  const std::string good = (t.folder / "good.x_list").string();
  // This list starts with a text line, so browsing to it adds no message.
  std::ofstream(good) << "stations\n0\n50\n100\n";
  t.dialogs.files = {good};
  const int before = t.dialogs.MessageCount();
  w->btnBrowse->click();
  EXPECT_EQ(t.ws.GeneralSettings()(gs::XListFile).Str(), good);
  EXPECT_EQ(t.dialogs.MessageCount(), before);
  w->btnViewFile->click();
  ASSERT_EQ(t.launcher.started.size(), 1u);
  EXPECT_EQ(t.launcher.started[0].args[0], good);

  // An empty filename box makes Interpolate show the name message.
  w->txtXFileName->setText("");
  w->btnInterpolate->click();
  EXPECT_EQ(t.dialogs.asked.back().text, kXListNameMessage);
}
