/*
 * Every entry procedure ends in Solve, which runs panel method, boundary layer and coefficients on
 * the shared TunnelState and returns at the first step whose report fails. The tunnel entries
 * first check the Mach number and prepare the body from the chosen airfoil. AnalyseTunnelBody
 * skips both and reuses the body already in the panel arrays. The wing entry prepares wing section
 * j and passes no airfoil and no random source. The settings overloads go through FromSettings,
 * which reads the typed inputs before anything else runs.
 */
#include "tunnel/solver/analysis.h"

#include "common/numtext.h"
#include "tunnel/solver/body.h"
#include "tunnel/solver/panel_method.h"

namespace qw {

namespace {

// The airfoil is read only for the tunnel's maximum-lift estimate (kind Tunnel).
AnalysisResult Solve(TunnelState& t, const TunnelInputs& in, const CurrentAirfoil* airfoil,
                     Progress& progress, RandomSource* random, TunnelAnalysisKind kind,
                     const StationStepHook& step = {}) {
  AnalysisResult res;
  const TunnelControls& c = in.controls;
  // Cleared first so that every early return below leaves the results marked incomplete; only the
  // final successful check sets it again.
  t.ResultsComplete = false;

  if (step) step(StationStep::PanelMethod);
  PanelRun pr = CalcPanelMethod(t.panel, in.panel, progress, &t.factors);
  // Copied before the failure check, so the angle box text reaches the caller even when the panel
  // method fails.
  res.AngleBoxText = pr.AngleBoxText;
  if (!pr.report.ok()) {
    res.report = pr.report;
    return res;
  }

  BoundaryLayerInputs bi = in.boundaryLayer;
  // The boundary layer carries on the progress bar from the value the panel method reached.
  bi.ProgressValue = pr.ProgressValue;
  if (step) step(StationStep::BoundaryLayer);
  // Wing stations always use the current boundary layer, whatever the old-layer control says.
  const bool legacy = c.OldBoundaryLayer && kind == TunnelAnalysisKind::Tunnel;
  BoundaryLayerResult br =
      legacy ? CalcBoundaryLayerOld(t, bi, progress) : CalcBoundaryLayer(t, bi, progress);
  // Copied before the failure check, so a forced transition is reported even when the boundary
  // layer fails or is cancelled.
  res.transitionForced = br.transitionForced;
  if (!br.ok()) {
    res.report = br.outcome;
    return res;
  }

  CoefficientOptions co = in.coefficients;
  // The friction drag the boundary layer just computed goes into the coefficients.
  co.SkinFrictionDrag = t.bl.SkinFrictionDrag;
  if (kind == TunnelAnalysisKind::WingStation) {
    if (step) step(StationStep::Coefficients);
    res.report = CalcCoefficientsWing(t.panel, co);
  } else {
    MaxLiftInputs ml;
    // With the estimate disabled, ml stays default-built and the airfoil is not read. The airfoil
    // and random source are dereferenced only in this branch, which the wing kind, where both are
    // null, never reaches.
    if (!c.CLMaxDisabled) {
      ml = in.maxLift;
      ml.GeneratedX = &airfoil->GeneratedX;
      ml.GeneratedY = &airfoil->GeneratedY;
    }
    res.report = CalcCoefficients(t.panel, co, c.CLMaxDisabled, ml, *random, &res.texts);
    // For example, CL text 0.85 and CD text 0.0100 give "85.0". A drag of zero, or drag text that
    // is not a number, leaves txtLoverD empty.
    if (res.report.ok() && res.texts.written && num::IsNumber(res.texts.txtCD)) {
      const double cd = num::ToNumber(res.texts.txtCD);
      if (cd != 0.0)
        res.txtLoverD = num::Format(num::ToNumber(res.texts.txtCL) / cd, "#0.0");
    }
  }
  if (res.report.ok()) t.ResultsComplete = true;
  return res;
}

// The settings-reading entry procedures: a slot that cannot be used ends the analysis before
// anything is touched, with the message of the routine that reads it.
template <class Analyse>
AnalysisResult FromSettings(TunnelState& tunnel, const SettingsStore& settings, const TunnelControls& c,
                            Analyse&& analyse) {
  // Both settings entries read with the tunnel kind.
  const TunnelInputsResult in = TunnelInputsFrom(settings, c, TunnelAnalysisKind::Tunnel);
  if (!in.ok()) {
    // The analysis never starts here, so the flag is cleared on this path itself.
    tunnel.ResultsComplete = false;
    AnalysisResult res;
    res.report = in.outcome;
    return res;
  }
  return analyse(in.inputs);
}

}  // namespace

AnalysisResult RunTunnelAnalysis(TunnelState& tunnel, const TunnelInputs& in, const CurrentAirfoil& airfoil,
                                 const StoredAirfoils& stored, Progress& progress, RandomSource& random) {
  AnalysisResult res;
  tunnel.ResultsComplete = false;
  // Refused before anything is touched: the correction has no meaning at Mach 0.
  if (in.panel.CompressibilityOn && !MachUsable(in.panel.MachNumber)) {
    res.report = MachRefusal();
    return res;
  }
  // A batch run keeps its own progress bar.
  if (!in.panel.BatchRun) {
    progress.SetMax(100);
    progress.SetValue(0);
  }
  res.report = PrepareBodyCoordinates(tunnel.panel, airfoil, stored, in.controls.ChosenAirfoil);
  if (!res.report.ok()) return res;
  return Solve(tunnel, in, &airfoil, progress, &random, TunnelAnalysisKind::Tunnel);
}

AnalysisResult RunTunnelAnalysis(TunnelState& tunnel, const SettingsStore& settings,
                                 const CurrentAirfoil& airfoil, const StoredAirfoils& stored,
                                 const TunnelControls& c, Progress& progress, RandomSource& random) {
  return FromSettings(tunnel, settings, c, [&](const TunnelInputs& in) {
    return RunTunnelAnalysis(tunnel, in, airfoil, stored, progress, random);
  });
}

AnalysisResult AnalyseTunnelBody(TunnelState& tunnel, const TunnelInputs& in, const CurrentAirfoil& airfoil,
                                 Progress& progress, RandomSource& random) {
  // No Mach check here and no body preparation, so the caller must have prepared the body
  // beforehand.
  return Solve(tunnel, in, &airfoil, progress, &random, TunnelAnalysisKind::Tunnel);
}

AnalysisResult AnalyseTunnelBody(TunnelState& tunnel, const SettingsStore& settings,
                                 const CurrentAirfoil& airfoil, const TunnelControls& c,
                                 Progress& progress, RandomSource& random) {
  return FromSettings(tunnel, settings, c, [&](const TunnelInputs& in) {
    return AnalyseTunnelBody(tunnel, in, airfoil, progress, random);
  });
}

AnalysisResult AnalyseWingStation(TunnelState& tunnel, const TunnelInputs& in,
                                  const Array2<float>& WingSectionX,
                                  const Array2<float>& WingSectionY, int j, Progress& progress,
                                  const StationStepHook& step) {
  AnalysisResult res;
  tunnel.ResultsComplete = false;
  res.report = PrepareBodyCoordinatesWing(tunnel.panel, WingSectionX, WingSectionY, j);
  if (!res.report.ok()) return res;
  // Null airfoil and random source; the wing kind takes the branch that reads neither.
  return Solve(tunnel, in, nullptr, progress, nullptr, TunnelAnalysisKind::WingStation, step);
}

}  // namespace qw
