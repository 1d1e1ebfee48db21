/*
 * Tests that ExcelTunnelSheet turns a tunnel run's panel and boundary-layer arrays into a
 * one-sheet workbook. The sheet has a four-row header of name, angle, Reynolds and Mach, a blank
 * row 5, headings on row 6 and data from row 7. FillRun writes a synthetic run into a Workspace.
 * WriteAndRead saves a workbook through XlsxSpreadsheet and parses the file back, so text,
 * numbers, formats and column widths are checked as a reader of the file would see them. The last
 * test covers NearestBLStation, BLThicknessScale and ShownBLThickness, which pick a station and
 * scale its chord-fraction thickness by the root of a Reynolds number.
 */
#include "tunnel/solver/tunnel_export.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "support/temp_folder.h"
#include "support/xlsx_readback.h"
#include "app/workspace.h"

namespace fs = std::filesystem;
using namespace qw;

namespace {

// Fills n nodes and n-1 panels with values that change linearly with the index, so each exported
// cell can be matched to its source. BodyX(0) carries the node count; left at zero, as in
// BeforeAnyRunOnlyHeaderAndHeadings, only the header and headings are written.
void FillRun(Workspace& ws, int n) {
  auto& tp = ws.TunnelParams();
  ws.AirfoilParams()(ap::AirfoilName) = "NACA 2412";
  tp(tp::AngleOfAttack) = 4.0;
  // Row 3 still reads back as the number 3000000, so the export turns this text setting into a
  // number.
  tp(tp::ReynoldsNumber) = "3000000";  // as read back from the settings file
  // This Mach setting appears in row 4 only when the compressibility flag is passed; otherwise
  // that cell reads "N/A".
  tp(tp::MachNumber) = 0.3;
  auto& p = ws.tunnel.panel;
  p.BodyX(0) = static_cast<float>(n);
  for (int i = 1; i <= n; ++i) {
    p.BodyXRaw(i) = 0.01f * i;
    p.BodyYRaw(i) = -0.002f * i;
  }
  for (int i = 1; i < n; ++i) {
    p.PanelMidXRaw(i) = 0.01f * i + 0.005f;
    p.PanelMidYRaw(i) = -0.002f * i - 0.001f;
    p.PanelCp(i) = 1.0f - 0.03f * i;
    p.PanelVelocity(i) = 0.5f + 0.01f * i;
  }
}

// Round-trips a workbook through a real .xlsx file inside a temporary folder, so the checks see
// the saved cells rather than the in-memory Workbook; a failed save is reported but the read is
// still attempted.
std::vector<test::XlsxSheet> WriteAndRead(const Workbook& book) {
  test::TempFolder tmp("tunnel_export");
  fs::path folder = tmp / "sheets";
  XlsxSpreadsheet xl(folder.string(), [](const std::string&) { return std::string(); });
  SpreadsheetResult r = xl.Show(book);
  EXPECT_TRUE(r.ok()) << r.outcome.message;
  return test::ReadXlsx(r.path);
}

}  // namespace

// Both panel tables share the header, headings and row layout; only the sixth column changes, from
// the pressure coefficient to V/Vinf.
TEST(ExcelTunnelSheet, PressureAndVelocityTablesReadBack) {
  const int n = 61;
  Workspace ws;
  FillRun(ws, n);
  for (TunnelTable table : {TunnelTable::Pressure, TunnelTable::Velocity}) {
    // Compressibility is passed as false, which is why row 4 is expected to show "N/A" instead of
    // the Mach setting 0.3.
    auto sheets = WriteAndRead(ExcelTunnelSheet(ws.tunnel, ws.settings, table, /*compressibility=*/false));
    ASSERT_EQ(sheets.size(), 1u);
    const auto& s = sheets[0];
    EXPECT_EQ(s.name, "AIRFOIL");
    EXPECT_EQ(s.Text(1, 1), "NAME = ");
    EXPECT_EQ(s.Text(1, 2), "NACA 2412");
    EXPECT_EQ(s.Text(2, 1), "AOA  = ");
    EXPECT_EQ(s.Number(2, 2), 4.0);
    EXPECT_EQ(s.Text(3, 1), "ReyN = ");
    EXPECT_EQ(s.Number(3, 2), 3000000.0);
    EXPECT_EQ(s.Text(4, 1), "Mach = ");
    EXPECT_EQ(s.Text(4, 2), "N/A");
    // Row 5 stays empty across the first ten columns, separating the header from the headings.
    for (int c = 1; c <= 10; ++c) EXPECT_EQ(s.At(5, c), nullptr);
    const char* headings[] = {"INDEX", "X_Coord", "Y_Coord", "X_Panel", "Y_Panel",
                              table == TunnelTable::Pressure ? "Pressure_Coefficient" : "V/Vinf"};
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(s.Text(6, c), headings[c - 1]);
    // Rows 7..6+N for the nodes, 7..5+N for the panels.
    EXPECT_EQ(s.LastRowOfColumn(1), 6 + n);
    EXPECT_EQ(s.LastRowOfColumn(3), 6 + n);
    EXPECT_EQ(s.LastRowOfColumn(4), 5 + n);
    EXPECT_EQ(s.LastRowOfColumn(6), 5 + n);
    const auto& p = ws.tunnel.panel;
    // Samples the first, a middle and the last node; row 6+i holds node i, with i itself in the
    // INDEX column.
    for (int i : {1, 30, n}) {
      EXPECT_EQ(s.Number(6 + i, 1), i);
      EXPECT_FLOAT_EQ(s.Number(6 + i, 2), p.BodyXRaw(i));
      EXPECT_FLOAT_EQ(s.Number(6 + i, 3), p.BodyYRaw(i));
    }
    // Panel i shares row 6+i with node i, so the last panel, n-1 = 60, sits on row 66.
    for (int i : {1, n - 1}) {
      EXPECT_FLOAT_EQ(s.Number(6 + i, 4), p.PanelMidXRaw(i));
      EXPECT_FLOAT_EQ(s.Number(6 + i, 5), p.PanelMidYRaw(i));
      EXPECT_FLOAT_EQ(s.Number(6 + i, 6),
                      table == TunnelTable::Pressure ? p.PanelCp(i) : p.PanelVelocity(i));
    }
    // The six-decimal format runs from row 7 past the data, here to row n+10 = 71 in column G,
    // beyond the six data columns; the INDEX column and the heading row keep the general format.
    EXPECT_EQ(s.Format(7, 2), "#0.000000");
    EXPECT_EQ(s.Format(n + 10, 7), "#0.000000");
    EXPECT_EQ(s.Format(7, 1), "");
    EXPECT_EQ(s.Format(6, 2), "");
    // Columns B to G are about 20 wide, while column A has no width entry of its own.
    for (int c = 2; c <= 7; ++c) EXPECT_NEAR(s.widths.at(c), 20, 1.0);
    EXPECT_EQ(s.widths.count(1), 0u);
  }
}

// With compressibility on, row 4 shows the Mach setting 0.3 instead of "N/A".
TEST(ExcelTunnelSheet, MachShownWhenCompressibilityTicked) {
  Workspace ws;
  FillRun(ws, 3);
  Workbook b = ExcelTunnelSheet(ws.tunnel, ws.settings, TunnelTable::Pressure, true);
  EXPECT_DOUBLE_EQ(b.Sheet(1).Number(4, 2), 0.3);
}

// With no run stored (node count zero), every table, the boundary layer included, writes only the
// header, the blank row and the headings, so the last row is 6.
TEST(ExcelTunnelSheet, BeforeAnyRunOnlyHeaderAndHeadings) {
  Workspace ws;
  ws.AirfoilParams()(ap::AirfoilName) = "NACA 0012";
  for (TunnelTable table : {TunnelTable::Pressure, TunnelTable::Velocity, TunnelTable::BoundaryLayer}) {
    Workbook b = ExcelTunnelSheet(ws.tunnel, ws.settings, table, false);
    const Worksheet& s = b.Sheet(1);
    EXPECT_EQ(s.LastRow(), 6);
    EXPECT_EQ(s.Text(6, 1), "INDEX");
  }
}

// The boundary-layer table puts the upper surface in columns A to E and the lower in G to J, each
// with its own station count (40 and 45). The stored thicknesses are multiplied by the root of the
// Reynolds number.
TEST(ExcelTunnelSheet, BoundaryLayerTableReadsBackScaledThicknesses) {
  Workspace ws;
  FillRun(ws, 71);
  auto& bl = ws.tunnel.bl;
  bl.BLStationCount(1) = 40;
  bl.BLStationCount(2) = 45;
  for (int k = 1; k <= 2; ++k)
    for (int i = 1; i <= 45; ++i) {
      bl.BLStationX(k, i) = 0.02f * i;
      bl.BLStationY(k, i) = (k == 1 ? 0.001f : -0.001f) * i;
      bl.BLDisplacementThickness(k, i) = 1e-5f * i * k;
      bl.BLMomentumThickness(k, i) = 4e-6f * i * k;
    }
  auto sheets = WriteAndRead(ExcelTunnelSheet(ws.tunnel, ws.settings, TunnelTable::BoundaryLayer, false));
  ASSERT_EQ(sheets.size(), 1u);
  const auto& s = sheets[0];
  EXPECT_EQ(s.Text(1, 2), "NACA 2412");
  EXPECT_EQ(s.Text(4, 2), "N/A");
  const char* headings[] = {"INDEX", "X_UPPER", "Y_UPPER", "BL_Thickness: Displacement",
                            "BL_Thickness: Momentum", "", "X_LOWER", "Y_LOWER",
                            "BL_Thickness: Displacement", "BL_Thickness: Momentum"};
  for (int c = 1; c <= 10; ++c) EXPECT_EQ(s.Text(6, c), headings[c - 1]) << c;
  // A7..E46 and G7..J51; column F empty.
  for (int c = 1; c <= 5; ++c) EXPECT_EQ(s.LastRowOfColumn(c), 46) << c;
  EXPECT_EQ(s.LastRowOfColumn(6), 0);
  for (int c = 7; c <= 10; ++c) EXPECT_EQ(s.LastRowOfColumn(c), 51) << c;
  // The setting 3000000 gives a scale of about 1732.05; at upper station 40 the momentum thickness
  // 4e-6 * 40 = 1.6e-4 exports as about 0.2771.
  const double root = std::sqrt(3000000.0);
  // Row 46 = 6 + 40 holds the last upper station; the lower surface, with 45 stations, runs to row
  // 51.
  EXPECT_EQ(s.Number(46, 1), 40);
  EXPECT_FLOAT_EQ(s.Number(46, 2), bl.BLStationX(1, 40));
  EXPECT_FLOAT_EQ(s.Number(46, 3), bl.BLStationY(1, 40));
  EXPECT_NEAR(s.Number(46, 4), bl.BLDisplacementThickness(1, 40) * root, 1e-5);
  EXPECT_NEAR(s.Number(46, 5), bl.BLMomentumThickness(1, 40) * root, 1e-5);
  EXPECT_FLOAT_EQ(s.Number(51, 7), bl.BLStationX(2, 45));
  EXPECT_FLOAT_EQ(s.Number(51, 8), bl.BLStationY(2, 45));
  EXPECT_NEAR(s.Number(51, 9), bl.BLDisplacementThickness(2, 45) * root, 1e-5);
  EXPECT_NEAR(s.Number(51, 10), bl.BLMomentumThickness(2, 45) * root, 1e-5);
  // Thicknesses computed at another Reynolds number than the setting now holds scale by theirs.
  Workbook other = ExcelTunnelSheet(ws.tunnel, ws.settings, TunnelTable::BoundaryLayer, false, 1000000.0);
  EXPECT_FLOAT_EQ(other.Sheet(1).Number(46, 5), bl.BLMomentumThickness(1, 40) * 1000.0f);
  EXPECT_EQ(other.Sheet(1).Number(3, 2), 3000000.0);
  // The shared arrays keep chord fractions.
  EXPECT_FLOAT_EQ(bl.BLMomentumThickness(1, 40), 4e-6f * 40);
  // Number format B10..G(N+10), rows 7..9 general; width 12.
  EXPECT_EQ(s.Format(7, 2), "");
  EXPECT_EQ(s.Format(9, 4), "");
  EXPECT_EQ(s.Format(10, 2), "#0.000000");
  // N is the node count 71 from FillRun, not a station count, so the format reaches row 81; column
  // H at row 10 stays general.
  EXPECT_EQ(s.Format(81, 7), "#0.000000");
  EXPECT_EQ(s.Format(10, 8), "");
  for (int c = 2; c <= 7; ++c) EXPECT_NEAR(s.widths.at(c), 12, 1.0);
}

// NearestBLStation compares the given chord position with the station positions of one surface and
// returns 0 for a surface with no stations. BLThicknessScale gives the factor, and
// ShownBLThickness gives the scaled thickness at a station.
TEST(ShownBLThickness, NearestStationAndScale) {
  Workspace ws;
  BLState& bl = ws.tunnel.bl;
  bl.BLStationCount(1) = 3;
  const float xs[] = {0.25f, 0.5f, 0.75f};
  for (int j = 1; j <= 3; ++j) {
    bl.BLStationX(1, j) = xs[j - 1];
    bl.BLDisplacementThickness(1, j) = 0.001f * j;
    bl.BLMomentumThickness(1, j) = 0.0005f * j;
  }
  // Nearest by chord position; the first of two equally near stations wins.
  EXPECT_EQ(NearestBLStation(bl, 1, 0.55), 2);
  EXPECT_EQ(NearestBLStation(bl, 1, 0.375), 1);
  EXPECT_EQ(NearestBLStation(bl, 1, 2.0), 3);
  EXPECT_EQ(NearestBLStation(bl, 2, 0.3), 0);  // a surface without stations

  // Scaled by the root of the Reynolds number of the run, else of the setting, else by 1.
  ws.TunnelParams()(tp::ReynoldsNumber) = "40000";
  // A nonzero run Reynolds number wins over the setting: sqrt(250000) = 500. A run value of zero
  // falls back to the setting 40000, giving 200.
  EXPECT_DOUBLE_EQ(BLThicknessScale(ws.settings.TunnelParams, 250000.0), 500.0);
  EXPECT_DOUBLE_EQ(BLThicknessScale(ws.settings.TunnelParams, 0.0), 200.0);
  ws.TunnelParams()(tp::ReynoldsNumber) = "none";
  // A setting that is not a number leaves the scale at 1.
  EXPECT_DOUBLE_EQ(BLThicknessScale(ws.settings.TunnelParams, 0.0), 1.0);
  // true selects the displacement thickness (0.001 * 2 = 0.002, times 500 = 1.0) and false the
  // momentum thickness (0.0005 * 2 = 0.001, giving 0.5); the product is formed in double and then
  // narrowed to float.
  EXPECT_EQ(ShownBLThickness(bl, 1, 2, true, 500.0), static_cast<float>(double(0.002f) * 500.0));
  EXPECT_EQ(ShownBLThickness(bl, 1, 2, false, 500.0), static_cast<float>(double(0.001f) * 500.0));
}
