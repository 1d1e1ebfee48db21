#pragma once
// A small hand-made tunnel result: a symmetric 12 % thick section of `nodes` body points with a
// smooth pressure distribution, boundary-layer stations on both surfaces and a transition
// station, enough for the plots to draw from without running the solver.
#include <cmath>

#include "app/workspace.h"
#include "tunnel/plots/tunnel_plots.h"

namespace qw::testing {

// The parts of the workspace the plots read.
inline plots::TunnelPlotData PlotData(Workspace& ws) {
  return {ws.tunnel, ws.settings.TunnelParams, ws.airfoil, ws.stored};
}

inline void FillSyntheticRun(Workspace& ws, int nodes = 41, float minCp = -1.3f) {
  auto& p = ws.tunnel.panel;
  const int N = nodes;
  const double pi = 3.14159265358979;
  // Contour order of the current airfoil: upper TE -> LE -> lower TE.
  ws.airfoil.ActiveAirfoilX(0) = static_cast<float>(N);
  for (int k = 1; k <= N; ++k) {
    double t = 2.0 * pi * (k - 1) / (N - 1);  // 0..2pi
    double x = 0.5 + 0.5 * std::cos(t);
    double yt = 0.6 * (0.2969 * std::sqrt(x) - 0.126 * x - 0.3516 * x * x + 0.2843 * x * x * x -
                       0.1036 * x * x * x * x);
    double y = (t < pi) ? yt : -yt;
    ws.airfoil.ActiveAirfoilX(k) = static_cast<float>(x);
    ws.airfoil.ActiveAirfoilY(k) = static_cast<float>(y);
  }
  // Body: reversed contour.
  p.BodyX(0) = static_cast<float>(N);
  for (int i = 1; i <= N; ++i) {
    int k = N - i + 1;
    p.BodyX(i) = p.BodyXRaw(i) = ws.airfoil.ActiveAirfoilX(k);
    p.BodyY(i) = p.BodyYRaw(i) = ws.airfoil.ActiveAirfoilY(k);
  }
  const int n = N - 1;
  for (int i = 1; i <= n; ++i) {
    p.PanelMidXRaw(i) = 0.5f * (p.BodyXRaw(i) + p.BodyXRaw(i + 1));
    p.PanelMidYRaw(i) = 0.5f * (p.BodyYRaw(i) + p.BodyYRaw(i + 1));
    double x = p.PanelMidXRaw(i);
    bool upper = 2 * i > n;
    // Suction peak near the nose on the upper surface, reaching exactly minCp at one panel.
    double cp = upper ? 1.0 - (1.0 - minCp) * std::exp(-12.0 * x) * (1 - x) - 0.2 * (1 - x)
                      : 1.0 - 1.2 * std::exp(-20.0 * x) - 0.1;
    p.PanelCp(i) = static_cast<float>(cp);
  }
  // Put the exact minimum at the first upper panel so the far level is known.
  p.PanelCp(n / 2 + 1) = minCp;
  for (int i = 1; i <= n; ++i) p.PanelVelocity(i) = std::sqrt(std::max(0.0f, 1.0f - p.PanelCp(i)));
  p.StagnationPanel = static_cast<std::int16_t>(n / 2);
  p.SectionCL = 0.4123;
  p.SectionCD = 0.00812;
  p.SectionCM = -0.0123f;
  p.CriticalCp = -2.0f;
  p.CriticalVelocity = 1.7f;

  auto& t = ws.settings.TunnelParams;
  t(tp::AngleOfAttack) = 3;
  t(tp::ReynoldsNumber) = 3000000;
  t(tp::CompressibilityOn) = 0;
  t(tp::MachNumber) = 0.3;
  t(tp::MomentReference) = 0.265;

  auto& bl = ws.tunnel.bl;
  for (int s = 1; s <= 2; ++s) {
    const int c = 20;
    bl.BLStationCount(s) = c;
    for (int j = 0; j <= c; ++j) {
      float x = j / static_cast<float>(c);
      bl.BLStationX(s, j) = x;
      bl.BLStationY(s, j) = (s == 1 ? 0.05f : -0.05f) * std::sqrt(x) * (1 - x);
      bl.BLMomentumThickness(s, j) = 0.0001f * j;
      bl.BLDisplacementThickness(s, j) = 0.00025f * j;
    }
    bl.BLLaminarSeparationIndex(s) = c;
    bl.BLTransitionStartIndex(s) = s == 1 ? 8 : 12;
    bl.BLTurbulentStartIndex(s) = s == 1 ? 9 : 13;
  }
}

}  // namespace qw::testing
