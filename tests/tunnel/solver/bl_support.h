#pragma once
// Test bodies for the boundary layer: panel results built directly (no panel method), so that
// each test knows the edge velocities and station positions exactly.
#include <functional>
#include <string>
#include <vector>

#include "common/progress.h"
#include "tunnel/solver/boundary_layer.h"

namespace qw::bltest {

// One surface as the solver will see it: station 0 (on the stagnation panel, or the first
// panel after it) to the last station. Each entry: x, y, U.
struct Station {
  float x, y, u;
};

// Panels for a stagnation point on panel n > 0: stagnation station shared by both surfaces.
// upper[0] and lower[0] must be the same station.
inline void SetPanelsOnStagnationPanel(TunnelState& t, const std::vector<Station>& upper,
                                       const std::vector<Station>& lower) {
  int c1 = static_cast<int>(upper.size()) - 1, c2 = static_cast<int>(lower.size()) - 1;
  int n = c2 + 1;
  int np = n + c1;
  t.panel.BodyX(0) = static_cast<float>(np + 1);
  t.panel.StagnationPanel = static_cast<std::int16_t>(n);
  for (int j = 0; j <= c1; ++j) {
    t.panel.PanelMidXRaw(n + j) = upper[j].x;
    t.panel.PanelMidYRaw(n + j) = upper[j].y;
    t.panel.PanelVelocity(n + j) = upper[j].u;
  }
  for (int j = 1; j <= c2; ++j) {
    t.panel.PanelMidXRaw(n - j) = lower[j].x;
    t.panel.PanelMidYRaw(n - j) = lower[j].y;
    t.panel.PanelVelocity(n - j) = lower[j].u;
  }
}

// A flat plate of unit chord seen from both sides: stations at x = j / m, j = 0..m, uniform
// edge velocity 1 (the solver sets the stagnation station's velocity to 0 itself).
inline std::vector<Station> Plate(int m, float y = 0.0f, float chord = 1.0f) {
  std::vector<Station> s;
  for (int j = 0; j <= m; ++j) s.push_back({chord * static_cast<float>(j) / m, y, 1.0f});
  return s;
}

inline void SetPlate(TunnelState& t, int m, float chord = 1.0f) {
  SetPanelsOnStagnationPanel(t, Plate(m, 0.0f, chord), Plate(m, 0.0f, chord));
}

// A progress window double: records what the solver does with it and can press Cancel after
// a given number of event passes.
class RecordingProgress : public Progress {
 public:
  void SetStatus(const std::string& s) override { statuses.push_back(s); }
  void SetCaption(const std::string& s) override { captions.push_back(s); }
  void SetMax(int m) override { max = m; }
  void SetValue(int v) override {
    value = v;
    ++valueWrites;
  }
  void DoEvents() override {
    ++events;
    if (cancelAfterEvents > 0 && events >= cancelAfterEvents) cancel = true;
  }
  bool Cancelled() const override { return cancel; }
  void ResetCancel() override { cancel = false; }

  std::vector<std::string> statuses, captions;
  int max = 0, value = -1, valueWrites = 0, events = 0;
  int cancelAfterEvents = 0;
  bool cancel = false;
};

inline BoundaryLayerInputs Inputs(double re) {
  BoundaryLayerInputs in;
  in.ReynoldsNumber = re;
  return in;
}

}  // namespace qw::bltest
