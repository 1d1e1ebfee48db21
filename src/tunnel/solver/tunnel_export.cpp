/*
 * Builds the one-sheet workbook of a tunnel run from the panel and boundary-layer arrays and the
 * settings. It also supplies the thickness scaling and the station lookup that the boundary-layer
 * plot's readout shares with the table. ExcelTunnelSheet writes the flow conditions first, then
 * the headings and number formats the chosen table needs, then the data rows. The boundary-layer
 * rows go through BLThicknessScale and ShownBLThickness, as the readout does, so the two agree.
 */
#include "tunnel/solver/tunnel_export.h"

#include <cmath>

#include "common/numtext.h"
#include "tunnel/solver/tunnel_inputs.h"

namespace qw {

namespace {

// A settings slot as a cell: numbers as numbers, anything else as its text.
void SetSlot(Worksheet& s, int row, int col, const SettingValue& v) {
  // A numeric slot, or any slot that is not text, goes in as a number, with empty as 0; only a
  // text that reads as no number is written as text.
  if (!v.IsText() || v.IsNumeric())
    s.SetNumber(row, col, v.IsEmpty() ? 0.0 : v.Num());
  else
    s.SetText(row, col, v.Str());
}

}  // namespace

double BLThicknessScale(const SettingsArray& tunnelParams, double thicknessReynolds) {
  // A positive Reynolds number from a run wins over the setting; e.g. 1,000,000 gives a scale of
  // 1000, while no run and an empty or non-numeric setting give 1, the raw thicknesses.
  const double re = thicknessReynolds > 0 ? thicknessReynolds : ReynoldsNumberSetting(tunnelParams).value_or(0.0);
  return re > 0 ? std::sqrt(re) : 1.0;
}

float ShownBLThickness(const BLState& bl, int k, int j, bool displacement, double scale) {
  return static_cast<float>((displacement ? bl.BLDisplacementThickness(k, j) : bl.BLMomentumThickness(k, j)) *
                            scale);
}

int NearestBLStation(const BLState& bl, int k, double xc) {
  int best = 0;
  double dist = 10000;
  for (int j = 1; j <= bl.BLStationCount(k); ++j) {
    const double d = std::fabs(xc - bl.BLStationX(k, j));
    if (d < dist) {
      dist = d;
      best = j;
    }
  }
  return best;
}

std::string TunnelTableTitle(const SettingsArray& airfoilParams, TunnelTable table) {
  std::string name = airfoilParams(ap::AirfoilName).Str();
  // An empty name still gives a title, such as "Airfoil Pressure".
  if (name.empty()) name = "Airfoil";
  switch (table) {
    case TunnelTable::Pressure: return name + " Pressure";
    case TunnelTable::Velocity: return name + " Velocity";
    case TunnelTable::BoundaryLayer: return name + " Boundary Layer";
  }
  return name;
}

Workbook ExcelTunnelSheet(const TunnelState& tunnel, const SettingsStore& settings, TunnelTable table,
                          bool compressibility, double thicknessReynolds) {
  const SettingsArray& tp = settings.TunnelParams;
  const SettingsArray& ap = settings.AirfoilParams;
  const PanelState& p = tunnel.panel;
  const BLState& bl = tunnel.bl;

  Workbook book(TunnelTableTitle(ap, table));
  Worksheet& s = book.Sheet(1);
  s.SetName("AIRFOIL");
  s.SetText(1, 1, "NAME = ");
  s.SetText(1, 2, ap(ap::AirfoilName).Str());
  s.SetText(2, 1, "AOA  = ");
  SetSlot(s, 2, 2, tp(tp::AngleOfAttack));
  s.SetText(3, 1, "ReyN = ");
  if (const std::optional<double> re = ReynoldsNumberSetting(tp))
    s.SetNumber(3, 2, *re);
  else
    s.SetText(3, 2, ReynoldsNumberText(tp));
  s.SetText(4, 1, "Mach = ");
  SetSlot(s, 4, 2, tp(tp::MachNumber));

  // The stored count is rounded half to even before use, so a stored 100.5 gives 100 points.
  const int n = static_cast<int>(num::RoundHalfEven(p.BodyX(0)));  // element 0 holds the body count
  if (table == TunnelTable::BoundaryLayer) {
    // The null heading leaves column 6 blank between the upper surface in B..E and the lower
    // surface in G..J.
    const char* headings[] = {"INDEX", "X_UPPER", "Y_UPPER", "BL_Thickness: Displacement",
                              "BL_Thickness: Momentum", nullptr, "X_LOWER", "Y_LOWER",
                              "BL_Thickness: Displacement", "BL_Thickness: Momentum"};
    for (int c = 1; c <= 10; ++c)
      if (headings[c - 1]) s.SetText(6, c, headings[c - 1]);
    s.SetNumberFormat(10, 2, std::max(10, n + 10), 7, "#0.000000");
    s.SetColumnWidth(2, 7, 12);
  } else {
    const char* headings[] = {"INDEX", "X_Coord", "Y_Coord", "X_Panel", "Y_Panel",
                              table == TunnelTable::Pressure ? "Pressure_Coefficient" : "V/Vinf"};
    for (int c = 1; c <= 6; ++c) s.SetText(6, c, headings[c - 1]);
    s.SetNumberFormat(7, 2, std::max(7, n + 10), 7, "#0.000000");
    s.SetColumnWidth(2, 7, 20);
  }
  // Overwrites the Mach number SetSlot wrote in row 4, so the cell reads N/A whenever
  // compressibility is off, whatever the slot holds.
  if (!compressibility) s.SetText(4, 2, "N/A");

  if (table == TunnelTable::BoundaryLayer) {
    const double scale = BLThicknessScale(tp, thicknessReynolds);
    for (int k = 1; k <= 2; ++k) {
      const int x = k == 1 ? 2 : 7;  // upper surface in B..E, lower in G..J
      // Each surface writes as many rows as it has stations, but the index in column A comes from
      // the upper surface only, so rows filled only by the lower surface have no index.
      for (int i = 1; i <= bl.BLStationCount(k); ++i) {
        const int row = 6 + i;
        if (k == 1) s.SetNumber(row, 1, i);
        s.SetNumber(row, x, bl.BLStationX(k, i));
        s.SetNumber(row, x + 1, bl.BLStationY(k, i));
        s.SetNumber(row, x + 2, ShownBLThickness(bl, k, i, true, scale));
        s.SetNumber(row, x + 3, ShownBLThickness(bl, k, i, false, scale));
      }
    }
  } else {
    const Array<float>& last = table == TunnelTable::Pressure ? p.PanelCp : p.PanelVelocity;
    for (int i = 1; i <= n; ++i) {
      int row = 6 + i;
      s.SetNumber(row, 1, i);
      s.SetNumber(row, 2, p.BodyXRaw(i));
      s.SetNumber(row, 3, p.BodyYRaw(i));
      // n body points bound n - 1 panels, so the last point's row carries coordinates only; e.g. n
      // = 101 gives point rows 7..107 and panel values down to row 106.
      if (i <= n - 1) {
        s.SetNumber(row, 4, p.PanelMidXRaw(i));
        s.SetNumber(row, 5, p.PanelMidYRaw(i));
        s.SetNumber(row, 6, last(i));
      }
    }
  }
  return book;
}

}  // namespace qw
