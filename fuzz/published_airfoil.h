#pragma once
// The invariant of everything that makes the current airfoil (the generators, the importer,
// the mix-and-match builder): one that reports success publishes only finite values within
// the scale of the section it built; one that fails leaves the current airfoil and its slots
// as they were. Checked here on its own terms, not through the program's own check.
#include <algorithm>
#include <cmath>
#include <string>

#include "airfoils/naca/naca_generators.h"
#include "fuzz_support.h"
#include "geometry/current_airfoil.h"
#include "geometry/plotview.h"
#include "settings/settings.h"
#include "settings/settings_file.h"

namespace qw::fuzz {

// A unit-chord section stays within a few chords of its leading edge (five is the program's
// limit; the check allows for the single-precision rounding of the comparison).
constexpr double kChordsFromLeadingEdge = 5.0 * (1.0 + 1e-6);

// The state a generation works on: the current airfoil, the settings and the views.
struct Start {
  CurrentAirfoil airfoil;
  SettingsStore settings;
  PlotViewTable view;
};

// Default settings and a published NACA 2412, made once.
inline const Start& Naca2412() {
  static const Start* s = [] {
    auto* st = new Start();
    SetDefaultSettings(st->settings);
    if (!naca::GenerateNACA4Airfoil(naca::TargetOf(*st), naca::Naca4Options{}).ok()) std::abort();
    return st;
  }();
  return *s;
}

// A generation's work state, the NACA 2412 afresh at every run.
inline Start& FreshNaca2412() {
  static Start* work = new Start();
  *work = Naca2412();
  return *work;
}

inline int CountIn(const Array<float>& a) {
  const float c = a[0];
  QW_FUZZ_CHECK(std::isfinite(c) && c >= 0 && c <= kMaxAirfoilPoints && c == std::floor(c));
  return static_cast<int>(c);
}

inline void CheckFiniteSlot(const SettingsArray& p, int slot) {
  if (p[slot].IsNumeric()) QW_FUZZ_CHECK(std::isfinite(p[slot].Num()));
}

// The current airfoil after a generation that reported success.
inline void CheckPublished(const CurrentAirfoil& a, const SettingsArray& p) {
  const int n = CountIn(a.GeneratedX);
  QW_FUZZ_CHECK(n >= 3);
  QW_FUZZ_CHECK(CountIn(a.ActiveAirfoilX) == n);
  int le = 1;
  float xMax = a.GeneratedX[1];
  for (int i = 1; i <= n; ++i) {
    QW_FUZZ_CHECK(std::isfinite(a.GeneratedX[i]) && std::isfinite(a.GeneratedY[i]));
    QW_FUZZ_CHECK(a.ActiveAirfoilX[i] == a.GeneratedX[i] && a.ActiveAirfoilY[i] == a.GeneratedY[i]);
    if (a.GeneratedX[i] < a.GeneratedX[le]) le = i;
    xMax = std::max(xMax, a.GeneratedX[i]);
  }
  const double chord = static_cast<double>(xMax) - a.GeneratedX[le];
  QW_FUZZ_CHECK(chord > 0);
  for (int i = 1; i <= n; ++i)
    QW_FUZZ_CHECK(std::fabs(static_cast<double>(a.GeneratedY[i]) - a.GeneratedY[le]) <= kChordsFromLeadingEdge * chord);
  // The surfaces are points of the contour, so they are finite too.
  for (const Array<float>* s : {&a.UpperX, &a.UpperY, &a.LowerX, &a.LowerY}) {
    const int m = CountIn(*s);
    QW_FUZZ_CHECK(m <= n);
    for (int i = 1; i <= m; ++i) QW_FUZZ_CHECK(std::isfinite((*s)[i]));
  }
  QW_FUZZ_CHECK(std::isfinite(a.NoseRadius));
  for (int slot : {ap::ThicknessPercent, ap::NoseRadiusPercent, ap::TrailingEdgeAngle, ap::PointCount})
    CheckFiniteSlot(p, slot);
}

// What a failed generation must leave as it was.
struct PublishedState {
  CurrentAirfoil airfoil;
  SettingValue name, count, thickness, nose;
  PublishedState(const CurrentAirfoil& a, const SettingsArray& p)
      : airfoil(a), name(p[ap::AirfoilName]), count(p[ap::PointCount]), thickness(p[ap::ThicknessPercent]),
        nose(p[ap::NoseRadiusPercent]) {}
};

inline bool SameValue(const SettingValue& a, const SettingValue& b) { return a.raw() == b.raw(); }

inline bool SameArray(const Array<float>& a, const Array<float>& b) {
  for (int i = a.lo(); i <= a.hi(); ++i)
    if (!(a[i] == b[i] || (std::isnan(a[i]) && std::isnan(b[i])))) return false;
  return true;
}

inline void CheckUnchanged(const PublishedState& before, const CurrentAirfoil& a, const SettingsArray& p) {
  const CurrentAirfoil& b = before.airfoil;
  QW_FUZZ_CHECK(SameArray(a.GeneratedX, b.GeneratedX) && SameArray(a.GeneratedY, b.GeneratedY));
  QW_FUZZ_CHECK(SameArray(a.ActiveAirfoilX, b.ActiveAirfoilX) && SameArray(a.ActiveAirfoilY, b.ActiveAirfoilY));
  QW_FUZZ_CHECK(SameArray(a.UpperX, b.UpperX) && SameArray(a.UpperY, b.UpperY));
  QW_FUZZ_CHECK(SameArray(a.LowerX, b.LowerX) && SameArray(a.LowerY, b.LowerY));
  QW_FUZZ_CHECK(SameArray(a.RawX, b.RawX) && SameArray(a.RawY, b.RawY) && a.RawCount == b.RawCount);
  QW_FUZZ_CHECK(a.NoseRadius == b.NoseRadius);
  QW_FUZZ_CHECK(SameValue(p[ap::AirfoilName], before.name) && SameValue(p[ap::PointCount], before.count));
  QW_FUZZ_CHECK(SameValue(p[ap::ThicknessPercent], before.thickness) &&
                SameValue(p[ap::NoseRadiusPercent], before.nose));
}

// A generation against the invariant, given the state before it.
inline void CheckOutcome(bool ok, const PublishedState& before, const CurrentAirfoil& a, const SettingsArray& p) {
  if (ok)
    CheckPublished(a, p);
  else
    CheckUnchanged(before, a, p);
}

}  // namespace qw::fuzz
