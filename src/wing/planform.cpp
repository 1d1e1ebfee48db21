/*
 * Computes the wing planform's derived boxes and the evenly laid-out columns from the station
 * table. UpdateParms first packs the enabled stations into WingState rows. It then integrates the
 * area and the mean aerodynamic chord over the half span and doubles them. The layout actions
 * compute new texts for every active station after the first and check each against its box rule.
 * They write to the caller's outputs only when every text passes. An error raised inside Guard
 * becomes the planform message.
 */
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

// Indices of the enabled stations, in table order.
std::vector<int> ActiveRows(const Wing& wing) {
  std::vector<int> k;
  for (int i = 0; i < kWingStationCount; ++i)
    if (wing.stations[i].enabled) k.push_back(i);
  return k;
}

// The texts of a layout action, each finite and within its box's rule, or the refusal of the
// first that is not.
Outcome Checked(const BoxRule& r, const std::vector<std::pair<int, double>>& values, const char* pattern,
                ColumnTexts& out) {
  // Filled locally so that a refusal leaves out untouched.
  ColumnTexts texts;
  for (const auto& kv : values) {
    const int k = kv.first;
    const double v = kv.second;  // a plain local: clang 14 captures no structured binding
    std::string t;
    const Outcome o = Guard([&] { t = num::Format(Finite(v), pattern); });
    if (!o) return o;
    // Checks the number the rounded text shows, with the row k for the message.
    const Outcome in = CheckValue(r, num::ToNumber(t), k);
    if (!in) return in;
    texts[k] = t;
  }
  out = texts;
  return Outcome::Ok();
}

}  // namespace

void RebuildWingStations(const Wing& wing, WingState& st) {
  // Only enabled stations get rows, in order. WingStationLast ends as the index of the last row,
  // or -1 when none is enabled.
  st.WingStationLast = 0;
  for (const Station& s : wing.stations) {
    if (!s.enabled) continue;
    const int row = st.WingStationLast;
    st.WingStations(row, wcol::Airfoil) = static_cast<float>(s.airfoil);
    st.WingStations(row, wcol::Buttline) = ToSingle(s.buttline);
    st.WingStations(row, wcol::Chord) = ToSingle(s.chord);
    st.WingStations(row, wcol::Incidence) = ToSingle(s.incidence);
    st.WingStations(row, wcol::Offset) = ToSingle(s.offset);
    ++st.WingStationLast;
  }
  --st.WingStationLast;
}

Outcome UpdateParms(const Wing& wing, WingState& st, PlanformBoxes& boxes) {
  RebuildWingStations(wing, st);
  return Guard([&] {
    const int last = st.WingStationLast;
    // A wing needs a root: without an active station nothing can be figured.
    if (last < 0) Raise(err::kSubscript);
    auto b = [&](int r) { return static_cast<double>(st.WingStations(r, wcol::Buttline)); };
    auto c = [&](int r) { return static_cast<double>(st.WingStations(r, wcol::Chord)); };
    double area = 0;
    // Trapezoid rule over each panel of the half wing. Example: root at 0 with chord 6 and tip at
    // 10 with chord 4 gives 50, so the area is 100.
    for (int r = 0; r < last; ++r) area += (b(r + 1) - b(r)) * (c(r) + c(r + 1)) / 2;
    area = Finite(2 * area);
    boxes.area = num::Format(area, "####0.00");
    // Span^2 / area with span 2 b: 4 b^2 / S. Example: b 10 and area 100 give 4.00.
    boxes.aspectRatio = num::Format(Div(Finite(4 * b(last) * b(last)), area), "##0.00");
    boxes.taper = num::Format(Div(c(last), c(0)), "#0.00");
    // The taper is read back from its rounded text, so the MAC position uses the shown value.
    const double taper = num::ToNumber(*boxes.taper);
    // y = b/3 (1 + 2 taper) / (1 + taper). Example: b 10 and taper 0.67 give about 4.67.
    boxes.macY = num::Format(Div(2 * b(last) / 6 * (1 + 2 * taper), 1 + taper), "##0.00");
    boxes.span = num::Format(2 * b(last), "#0.00");
    double y = 0, sum = 0;
    for (int r = 0; r < last; ++r) {
      const double h = b(r + 1) - b(r);
      const double m = Div(c(r + 1) - c(r), h);
      const double a = c(r) - m * b(r);
      // Panels shorter than 1 get 10 steps, others 100. The sum uses the right end of each step,
      // and y accumulates from 0 across all panels.
      const int n = std::fabs(h) < 1 ? 10 : 100;
      for (int i = 0; i < n; ++i) {
        y += h / n;
        sum = Finite(sum + h / n * (a + m * y) * (a + m * y));
      }
    }
    // MAC = 2 times the integral of c^2 dy, divided by the area as shown.
    boxes.macC = num::Format(Div(2 * sum, num::ToNumber(*boxes.area)), "#0.00");
  });
}

Outcome ButtlineEvenly(const Wing& wing, ColumnTexts& buttlines) {
  std::vector<std::pair<int, double>> values;
  const Outcome o = Guard([&] {
    const std::vector<int> active = ActiveRows(wing);
    // At least two active stations are needed for the divisor count - 1.
    if (active.size() < 2) Raise(err::kDivisionByZero);
    double largest = wing.stations[active[0]].buttline;
    for (int k : active) largest = std::max(largest, wing.stations[k].buttline);
    // The root keeps its buttline and active station i gets d times i. Example: largest 12 and 4
    // active stations give 4, 8 and 12.
    const double d = largest / static_cast<double>(active.size() - 1);
    for (size_t i = 1; i < active.size(); ++i) values.push_back({active[i], d * static_cast<double>(i)});
  });
  if (!o) return o;
  return Checked(rule::Buttline, values, "###0.00", buttlines);
}

namespace {
// Linear in the buttline between the root and the last active station, for one box of a row.
Outcome Evenly(const Wing& wing, double Station::*box, const BoxRule& r, ColumnTexts& out) {
  std::vector<std::pair<int, double>> values;
  const Outcome o = Guard([&] {
    const std::vector<int> active = ActiveRows(wing);
    if (active.empty()) Raise(err::kSubscript);
    const Station& last = wing.stations[active.back()];
    const double bL = last.buttline;
    // v0 comes from station 0 of the table. Each later active row gets v0 + b (vL - v0) / bL.
    // Example: v0 6, vL 4, bL 10 and b 5 give 5.
    const double v0 = wing.stations[0].*box, vL = last.*box;
    for (size_t i = 1; i < active.size(); ++i)
      values.push_back({active[i], v0 + wing.stations[active[i]].buttline * Div(vL - v0, bL)});
  });
  if (!o) return o;
  return Checked(r, values, "####0.00", out);
}
}  // namespace

Outcome ChordEvenly(const Wing& wing, ColumnTexts& chords) {
  return Evenly(wing, &Station::chord, rule::Chord, chords);
}
Outcome IncidenceEvenly(const Wing& wing, ColumnTexts& incidences) {
  return Evenly(wing, &Station::incidence, rule::Incidence, incidences);
}

Outcome ApplySweepOption(const Wing& wing, SweepOption option, ColumnTexts& offsets, std::string& sweepAngle) {
  ColumnTexts texts;
  std::string angle;
  const Outcome o = Guard([&] {
    const std::vector<int> active = ActiveRows(wing);
    if (active.empty()) Raise(err::kSubscript);
    const Station& last = wing.stations[active.back()];
    const double bL = last.buttline;
    const double o0 = wing.stations[0].offset, oL = last.offset;
    const double c0 = wing.stations[0].chord;
    for (size_t i = 1; i < active.size(); ++i) {
      const Station& s = wing.stations[active[i]];
      std::string t;
      switch (option) {
        case SweepOption::Zeroes: t = "0"; break;
        // AlignLE gives 0.25 (c0 - c) and AlignTE gives 0.75 (c - c0). Example: c0 6 and c 4 give
        // 0.50 and -1.50.
        case SweepOption::AlignLE: t = num::Format(0.25 * c0 - 0.25 * s.chord, "#0.00"); break;
        case SweepOption::AlignTE: t = num::Format(0.75 * s.chord - 0.75 * c0, "#0.00"); break;
        case SweepOption::UseLast: t = num::Format(Finite(o0 + s.buttline * Div(oL - o0, bL)), "####0.00"); break;
      }
      texts[active[i]] = t;
    }
    // The sweep from the last active station's new offset.
    const double oNew = active.size() > 1 ? num::ToNumber(*texts[active.back()]) : o0;
    // The angle in degrees is atan(offset / bL), with pi taken as 3.14159.
    angle = num::Format(std::atan(Div(oNew, bL)) * 180 / 3.14159, "#0.00");
  });
  if (!o) return o;
  // Every text is formed before any is checked; on a refusal neither output changes.
  for (int k = 0; k < kWingStationCount; ++k)
    if (texts[k]) {
      const Outcome in = CheckValue(rule::Offset, num::ToNumber(*texts[k]), k);
      if (!in) return in;
    }
  offsets = texts;
  sweepAngle = angle;
  return Outcome::Ok();
}

}  // namespace qw::wing
