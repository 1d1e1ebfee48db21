#include "wing/planform.h"

#include <cmath>
#include <vector>

#include "common/numtext.h"
#include "common/qwerror.h"

namespace qw::wing {

namespace {

// Runs fn; a runtime error becomes the planform message.
template <class Fn>
Outcome Guard(Fn fn) {
  return Guarded("UpdateParms", fn, kPlanformMessage);
}

std::vector<int> ActiveRows(const StationRows& rows) {
  std::vector<int> k;
  for (int i = 0; i < kWingStationCount; ++i)
    if (rows[i].enabled) k.push_back(i);
  return k;
}

double Number(const std::string& text) { return num::ToNumber(text); }

}  // namespace

Outcome RebuildWingStations(const StationRows& rows, WingState& st) {
  st.WingStationLast = 0;
  try {
    for (const StationRow& r : rows) {
      if (!r.enabled) continue;
      const int row = st.WingStationLast;
      st.WingStations(row, wcol::Airfoil) = static_cast<float>(r.airfoil);
      st.WingStations(row, wcol::Buttline) = ToSingle(Number(r.buttline));
      st.WingStations(row, wcol::Chord) = ToSingle(Number(r.chord));
      st.WingStations(row, wcol::Incidence) = ToSingle(Number(r.incidence));
      st.WingStations(row, wcol::Offset) = ToSingle(Number(r.offset));
      ++st.WingStationLast;
    }
  } catch (const QwError& e) {
    return Outcome::FromError(e, "RebuildWingStations");
  }
  --st.WingStationLast;
  return Outcome::Ok();
}

Outcome UpdateParms(const StationRows& rows, WingState& st, PlanformBoxes& boxes) {
  Outcome rebuilt = RebuildWingStations(rows, st);
  if (!rebuilt.ok()) {
    rebuilt.message = kPlanformMessage;
    return rebuilt;
  }
  return Guard([&] {
    const int last = st.WingStationLast;
    // A wing needs a root: without an active station nothing can be figured.
    if (last < 0) Raise(err::kSubscript);
    auto b = [&](int r) { return static_cast<double>(st.WingStations(r, wcol::Buttline)); };
    auto c = [&](int r) { return static_cast<double>(st.WingStations(r, wcol::Chord)); };
    double area = 0;
    for (int r = 0; r < last; ++r) area += (b(r + 1) - b(r)) * (c(r) + c(r + 1)) / 2;
    area = Finite(2 * area);
    boxes.area = num::Format(area, "####0.00");
    boxes.aspectRatio = num::Format(Div(Finite(4 * b(last) * b(last)), area), "##0.00");
    boxes.taper = num::Format(Div(c(last), c(0)), "#0.00");
    const double taper = num::ToNumber(boxes.taper);
    boxes.macY = num::Format(Div(2 * b(last) / 6 * (1 + 2 * taper), 1 + taper), "##0.00");
    boxes.span = num::Format(2 * b(last), "#0.00");
    double y = 0, sum = 0;
    for (int r = 0; r < last; ++r) {
      const double h = b(r + 1) - b(r);
      const double m = Div(c(r + 1) - c(r), h);
      const double a = c(r) - m * b(r);
      const int n = std::fabs(h) < 1 ? 10 : 100;
      for (int i = 0; i < n; ++i) {
        y += h / n;
        sum = Finite(sum + h / n * (a + m * y) * (a + m * y));
      }
    }
    boxes.macC = num::Format(Div(2 * sum, num::ToNumber(boxes.area)), "#0.00");
  });
}

Outcome ButtlineEvenly(StationRows& rows) {
  return Guard([&] {
    const std::vector<int> active = ActiveRows(rows);
    if (active.size() < 2) Raise(err::kDivisionByZero);
    double largest = Number(rows[active[0]].buttline);
    for (int k : active) largest = std::max(largest, Number(rows[k].buttline));
    const double d = largest / static_cast<double>(active.size() - 1);
    for (size_t i = 1; i < active.size(); ++i)
      rows[active[i]].buttline = num::Format(d * static_cast<double>(i), "###0.00");
  });
}

namespace {
// Linear in the buttline between the root and the last active station, for one box of a row.
Outcome Evenly(StationRows& rows, std::string StationRow::*box) {
  return Guard([&] {
    const std::vector<int> active = ActiveRows(rows);
    if (active.empty()) Raise(err::kSubscript);
    const StationRow& lastRow = rows[active.back()];
    const double bL = Number(lastRow.buttline);
    const double v0 = Number(rows[0].*box), vL = Number(lastRow.*box);
    // Every value first, so a bad box changes nothing.
    std::vector<std::string> texts;
    for (size_t i = 1; i < active.size(); ++i)
      texts.push_back(num::Format(v0 + Number(rows[active[i]].buttline) * Div(vL - v0, bL), "####0.00"));
    for (size_t i = 1; i < active.size(); ++i) rows[active[i]].*box = texts[i - 1];
  });
}
}  // namespace

Outcome ChordEvenly(StationRows& rows) { return Evenly(rows, &StationRow::chord); }
Outcome IncidenceEvenly(StationRows& rows) { return Evenly(rows, &StationRow::incidence); }

Outcome ApplySweepOption(StationRows& rows, SweepOption option, std::string& sweepAngle) {
  return Guard([&] {
    const std::vector<int> active = ActiveRows(rows);
    if (active.empty()) Raise(err::kSubscript);
    const StationRow& lastRow = rows[active.back()];
    const double bL = Number(lastRow.buttline);
    const double o0 = Number(rows[0].offset), oL = Number(lastRow.offset);
    const double c0 = Number(rows[0].chord);
    std::vector<std::string> texts;
    for (size_t i = 1; i < active.size(); ++i) {
      const StationRow& r = rows[active[i]];
      switch (option) {
        case SweepOption::Zeroes: texts.push_back("0"); break;
        case SweepOption::AlignLE: texts.push_back(num::Format(0.25 * c0 - 0.25 * Number(r.chord), "#0.00")); break;
        case SweepOption::AlignTE: texts.push_back(num::Format(0.75 * Number(r.chord) - 0.75 * c0, "#0.00")); break;
        case SweepOption::UseLast:
          texts.push_back(num::Format(o0 + Number(r.buttline) * Div(oL - o0, bL), "####0.00"));
          break;
      }
    }
    // The sweep from the last active station's new offset; nothing is written when it fails.
    const double oNew = active.size() > 1 ? num::ToNumber(texts.back()) : o0;
    const std::string angle = num::Format(std::atan(Div(oNew, bL)) * 180 / 3.14159, "#0.00");
    for (size_t i = 1; i < active.size(); ++i) rows[active[i]].offset = texts[i - 1];
    sweepAngle = angle;
  });
}

}  // namespace qw::wing
