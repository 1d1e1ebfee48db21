#pragma once
// The wing's stations and planform, free of the window: the packing of the active stations
// into the station table, the planform figures (area, span, aspect ratio, taper, mean
// aerodynamic chord and its spanwise place) and the layout actions that rewrite station boxes
// by fixed rules (the three EVENLY buttons and the sweep options). Lengths in feet, angles in
// degrees.
#include <array>
#include <optional>
#include <string>

#include "common/outcome.h"
#include "wing/wing_inputs.h"
#include "wing/wing_state.h"

namespace qw::wing {

// The answer of the planform and the layout actions to a box they cannot use.
inline constexpr const char* kPlanformMessage =
    "One of the values you entered is causing a problem.  Please be sure that none of the entry "
    "boxes is empty.";

// Packs the active stations into the table, from row 0.
void RebuildWingStations(const Wing& wing, WingState& st);

// The new texts of the figure boxes, written one after the other as their values become
// known; none where a box is left as it was.
struct PlanformBoxes {
  std::optional<std::string> area, aspectRatio, taper, macY, span, macC;
};

// The rebuild, then the figures in order: area "####0.00", aspect ratio "##0.00", taper
// "#0.00", the straight-tapered spanwise place of the mean chord "##0.00" (from the taper as
// shown), span "#0.00", and the mean chord "#0.00" from c^2 integrated along the half span
// with strips that take the chord at their outer end (10 strips on a panel under 1 ft, 100
// otherwise) over the area as shown. A failure stops there with kPlanformMessage: the boxes
// written before it keep their new values.
Outcome UpdateParms(const Wing& wing, WingState& st, PlanformBoxes& boxes);

// The new texts of one column of station boxes: one per station, none where the box is left
// alone. The layout actions below fill them; a value that is not finite or lies outside the
// box's rule refuses the whole action (the planform message, or the box's range message), so
// that no box is written.
using ColumnTexts = std::array<std::optional<std::string>, kWingStationCount>;

// Buttline EVENLY: the active stations after the root get d, 2d, ..., B (d = B / (n - 1), B
// the largest active buttline), "###0.00". Needs two active stations.
Outcome ButtlineEvenly(const Wing& wing, ColumnTexts& buttlines);
// Chord and incidence EVENLY: linear in the buttline between the root and the last active
// station, "####0.00". Needs a last active buttline other than 0.
Outcome ChordEvenly(const Wing& wing, ColumnTexts& chords);
Outcome IncidenceEvenly(const Wing& wing, ColumnTexts& incidences);

enum class SweepOption { Zeroes = 0, AlignLE = 1, AlignTE = 2, UseLast = 3 };
inline constexpr std::array<const char*, 4> kSweepOptionNames = {"Zeroes", "Align LE", "Align TE",
                                                                 "Use Last For Sweep"};
// The new quarter-chord offsets of the active stations after the root, then the quarter-chord
// sweep of the last active station, atan(o / b) in degrees, "#0.00".
Outcome ApplySweepOption(const Wing& wing, SweepOption option, ColumnTexts& offsets, std::string& sweepAngle);

}  // namespace qw::wing
