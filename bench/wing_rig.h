#pragma once
// The wing the wing benchmarks build and draw.
#include <string>

#include "settings/settings_file.h"
#include "support/fixtures.h"
#include "wing/view3d.h"
#include "wing/wing_analysis.h"

namespace qw::bench {

// The first `stations` rows of the default station table (buttlines 0, 8.33, 18, 30, 40, 50 ft;
// chords 5.33, 5.33, 3.75, 3, 3, 3 ft) switched on, all on the default store's 21-point NACA
// 2412, with `points` chordwise points: 3 and 71 make the default wing.
struct WingRig {
  WingRig(int stations, int points) {
    SetDefaultSettings(settings);
    const fixtures::Contour c = fixtures::Naca4(2, 4, 12, 21);
    stored.MyAirfoilCounts(0) = c.size();
    for (int i = 0; i < c.size(); ++i) {
      stored.MyAirfoilX(0, i + 1) = static_cast<float>(c.x[i]);
      stored.MyAirfoilY(0, i + 1) = static_cast<float>(c.y[i]);
    }
    const char* buttline[] = {"0", "8.33", "18", "30", "40", "50"};
    const char* chord[] = {"5.33", "5.33", "3.75", "3", "3", "3"};
    for (int k = 0; k < kWingStationCount; ++k) rows[k] = {k < stations, 0, buttline[k], chord[k], "0", "0"};
    boxes.wingArea = "176.60";
    boxes.aspectRatio = "7.34";
    boxes.meanChord = "4.95";
    boxes.rootChord = "5.33";
    boxes.pointCount = std::to_string(points);
    wing::WingFromRows(rows, typed);
    wing::AnalysisInputsFromBoxes(boxes, inputs);
  }
  SettingsStore settings;
  StoredAirfoils stored;
  wing::StationRows rows;
  wing::AnalysisBoxes boxes;
  wing::Wing typed;  // the rows and boxes as the engine takes them
  wing::AnalysisInputs inputs;
  WingState wing;
  NullProgress progress;
  bool Build() {
    return wing::BuildAndAnalyzeWing(wing, typed, stored, settings, inputs, {}, progress).outcome.ok();
  }
};

}  // namespace qw::bench
