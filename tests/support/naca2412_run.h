/*
 * Builds the 2412 section into the workspace's current airfoil and settings, then analyses it.
 * AnalyseAngle runs the panel method, the boundary layer and the coefficients in that order, each
 * stage feeding the next through ws.tunnel. RunNaca2412 builds the section, prepares the body and
 * analyses once. SweepNaca2412 hands the same preparation and analysis to CalcDP as hooks but
 * builds no section, so the workspace must already hold one, as MakeNaca2412 leaves it.
 */
#pragma once
// A real tunnel run for the window tests: a NACA 2412 section of 71 points (cosine spacing,
// standard construction) analysed by the solver at 3 degrees and Re 3,000,000, and a drag-polar
// sweep from -5 to 16 degrees.
#include <cmath>
#include <string>

#include "app/workspace.h"
#include "common/progress.h"
#include "support/fixtures.h"
#include "tunnel/solver/body.h"
#include "tunnel/solver/boundary_layer.h"
#include "tunnel/solver/coefficients.h"
#include "tunnel/solver/panel_method.h"
#include "tunnel/solver/polar_sweep.h"

namespace qw::testing {

inline void MakeNaca2412(Workspace& ws, int points = 71) {
  const double m = 0.02, p = 0.4, t = 0.12, pi = 3.14159265358979;
  // For 71 points half is 36: 36 upper stations including the leading edge and 35 lower ones, 71
  // in all; an even count yields one point fewer than asked.
  const int half = (points + 1) / 2;  // stations from the leading edge to the trailing edge
  auto surface = [&](double x, bool upper, double& xs, double& ys) {
    double yt = 5 * t * (0.2969 * std::sqrt(x) - 0.126 * x - 0.3516 * x * x + 0.2843 * x * x * x -
                         0.1015 * x * x * x * x);
    double yc = x < p ? m / (p * p) * (2 * p * x - x * x) : m / ((1 - p) * (1 - p)) * (1 - 2 * p + 2 * p * x - x * x);
    double dyc = x < p ? 2 * m / (p * p) * (p - x) : 2 * m / ((1 - p) * (1 - p)) * (p - x);
    double th = std::atan(dyc);
    xs = upper ? x - yt * std::sin(th) : x + yt * std::sin(th);
    ys = upper ? yc + yt * std::cos(th) : yc - yt * std::cos(th);
  };
  int k = 0;
  auto put = [&](double x, double y) {
    ++k;
    ws.airfoil.ActiveAirfoilX(k) = ws.airfoil.GeneratedX(k) = static_cast<float>(x);
    ws.airfoil.ActiveAirfoilY(k) = ws.airfoil.GeneratedY(k) = static_cast<float>(y);
  };
  // At i = half - 1 the cosine spacing gives x = 1 and at i = 0 it gives x = 0, so this loop ends
  // at the leading edge and the next one starts past it without repeating it.
  for (int i = half - 1; i >= 0; --i) {  // upper, trailing edge to leading edge
    double x = 0.5 * (1 - std::cos(pi * i / (half - 1))), xs, ys;
    surface(x, true, xs, ys);
    put(xs, ys);
  }
  for (int i = 1; i < half; ++i) {  // lower, leading edge to trailing edge
    double x = 0.5 * (1 - std::cos(pi * i / (half - 1))), xs, ys;
    surface(x, false, xs, ys);
    put(xs, ys);
  }
  // Element 0 holds k, the count actually written, not points.
  ws.airfoil.ActiveAirfoilX(0) = ws.airfoil.GeneratedX(0) = static_cast<float>(k);
  fixtures::TunnelDefaults(ws.settings, 3);
  auto& a = ws.settings.AirfoilParams;
  a(ap::AirfoilName) = "NACA 2412";
  // Set after TunnelDefaults, which writes 1.58: 100 * 1.1019 * 0.12^2 is about 1.587.
  a(ap::NoseRadiusPercent) = 100 * 1.1019 * t * t;

  auto& tp_ = ws.settings.TunnelParams;
  tp_(tp::PolarFullRange) = 999;
  tp_(tp::PolarCount) = 0;
  tp_(tp::PolarHighAngle) = 16;
  tp_(tp::PolarLowAngle) = -5;
  tp_(tp::PolarHalfSteps) = 0;
}

// Panel method, boundary layer and coefficients at the angle in the settings; the centre of
// pressure text as the coefficients wrote it.
inline bool AnalyseAngle(Workspace& ws, Progress& progress, std::string* cop = nullptr) {
  const auto& t = ws.settings.TunnelParams;
  PanelOptions po;
  po.AngleOfAttack = t(tp::AngleOfAttack).Num();
  po.BatchRun = t(tp::BatchRun).Is(1.0);
  // Each stage ends the analysis on failure, so the boundary layer never runs on a failed panel
  // solution.
  if (!CalcPanelMethod(ws.tunnel.panel, po, progress).report.ok()) return false;
  auto bl = CalcBoundaryLayer(ws.tunnel, BoundaryLayerInputsFromSettings(ws.settings, false,
                                                                         TransitionCriterion::Schlichting),
                              progress);
  if (!bl.ok()) return false;
  CoefficientOptions co;
  co.AngleOfAttack = po.AngleOfAttack;
  co.MomentReference = t(tp::MomentReference).Num();
  // Skin-friction drag comes from the boundary layer just run, hence this order.
  co.SkinFrictionDrag = ws.tunnel.bl.SkinFrictionDrag;
  co.BatchRun = po.BatchRun;
  MaxLiftInputs ml;
  // The max-lift inputs are fixed here (option 1, 12 % thick) rather than read from the settings,
  // except the Reynolds number and the nose radius.
  ml.CLMaxOption = 1;
  ml.ReynoldsNumber = t(tp::ReynoldsNumber).Num();
  ml.ThicknessPercent = 12;
  ml.NoseRadiusPercent = ws.settings.AirfoilParams(ap::NoseRadiusPercent).Num();
  ml.GeneratedX = &ws.airfoil.GeneratedX;
  ml.GeneratedY = &ws.airfoil.GeneratedY;
  RandomSource rnd = ClassicRandom();
  CoefficientTexts texts;
  if (!CalcCoefficients(ws.tunnel.panel, co, false, ml, rnd, &texts).ok()) return false;
  // cop is written only when every stage succeeded.
  if (cop) *cop = texts.txtCOP;
  return true;
}

inline bool RunNaca2412(Workspace& ws, std::string* cop = nullptr) {
  MakeNaca2412(ws);
  NullProgress progress;
  if (!PrepareBodyCoordinates(ws.tunnel.panel, ws.airfoil, ws.stored, kChooserCurrentAirfoil).ok())
    return false;
  return AnalyseAngle(ws, progress, cop);
}

inline PolarSweepResult SweepNaca2412(Workspace& ws, bool forced = false) {
  NullProgress progress;
  ws.settings.TunnelParams(tp::ForcedTransition) = forced ? 1 : 0;
  ws.settings.TunnelParams(tp::TransitionUpperPercent) = 10;
  ws.settings.TunnelParams(tp::TransitionLowerPercent) = 12;
  const PolarSweepInputs in =
      SweepInputs(ws.settings.TunnelParams, ws.settings.TunnelParams(tp::ReynoldsNumber).Str(), false);
  PolarSweepHooks hooks;
  hooks.PrepareBody = [&w = ws] {
    return PrepareBodyCoordinates(w.tunnel.panel, w.airfoil, w.stored, kChooserCurrentAirfoil);
  };
  hooks.AnalyseAngle = [&w = ws](Progress& p) {
    Outcome r;
    // Only failure is reported; a success is the default outcome.
    if (!AnalyseAngle(w, p)) r.status = OutcomeStatus::Failed;
    return r;
  };
  auto res = CalcDP(ws.tunnel, ws.settings, ws.airfoil, in, progress, hooks);
  // Forced transition goes back to off whatever the sweep returned; the transition percentages set
  // above stay at 10 and 12.
  ws.settings.TunnelParams(tp::ForcedTransition) = 0;
  return res;
}

}  // namespace qw::testing
