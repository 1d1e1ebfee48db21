#include "tunnel/solver/analysis.h"

#include "common/numtext.h"
#include "tunnel/solver/body.h"
#include "tunnel/solver/panel_method.h"

namespace qw {

namespace {

bool Compressible(const SettingsArray& t) { return t(tp::CompressibilityOn).Is(1.0); }

enum class Coefficients { Tunnel, Wing };

// The airfoil is read only for the tunnel's maximum-lift estimate (kind Tunnel).
AnalysisResult Solve(TunnelState& t, const SettingsStore& settings, const CurrentAirfoil* airfoil,
                     const TunnelControls& c, Progress& progress, RandomSource* random,
                     Coefficients kind, const StationStepHook& step = {}) {
  AnalysisResult res;
  const SettingsArray& tp_ = settings.TunnelParams;
  t.ResultsComplete = false;

  PanelOptions po;
  CoefficientOptions co;
  try {
    po.AngleOfAttack = tp_(tp::AngleOfAttack).Num();
    po.CloseTrailingEdge = c.CloseTrailingEdge;
    po.CompressibilityOn = Compressible(tp_);
    po.MachNumber = po.CompressibilityOn ? tp_(tp::MachNumber).Num() : 0.0;
    po.BatchRun = tp_(tp::BatchRun).Is(1.0);
    po.EllipseBody = kind == Coefficients::Tunnel && settings.AirfoilParams(ap::TypeCode).Is("ELL");
  } catch (const QwError& e) {
    res.report = RoutineFailure("CalcPanelMethod", e);
    return res;
  }
  if (step) step(StationStep::PanelMethod);
  PanelRun pr = CalcPanelMethod(t.panel, po, progress, &t.factors);
  res.AngleBoxText = pr.AngleBoxText;
  if (!pr.report.ok()) {
    res.report = pr.report;
    return res;
  }

  BoundaryLayerInputs bi;
  try {
    bi = BoundaryLayerInputsFromSettings(settings, c.Insects, c.Criterion);
  } catch (const QwError& e) {
    res.report = Outcome::FromError(e, c.OldBoundaryLayer ? "CalcBoundaryLayerOld" : "CalcBoundaryLayer");
    res.report.message = BoundaryLayerFailureMessage(e, c.OldBoundaryLayer);
    return res;
  }
  bi.ProgressValue = pr.ProgressValue;
  if (step) step(StationStep::BoundaryLayer);
  const bool legacy = c.OldBoundaryLayer && kind == Coefficients::Tunnel;
  BoundaryLayerResult br =
      legacy ? CalcBoundaryLayerOld(t, bi, progress) : CalcBoundaryLayer(t, bi, progress);
  res.transitionForced = br.transitionForced;
  if (!br.ok()) {
    res.report = br.outcome;
    return res;
  }

  try {
    co.AngleOfAttack = tp_(tp::AngleOfAttack).Num();
    co.MomentReference = tp_(tp::MomentReference).Num();
    co.BatchRun = po.BatchRun;
    co.SkinFrictionDrag = t.bl.SkinFrictionDrag;
  } catch (const QwError& e) {
    res.report = RoutineFailure("CalcCoefficients", e);
    return res;
  }
  if (kind == Coefficients::Wing) {
    if (step) step(StationStep::Coefficients);
    res.report = CalcCoefficientsWing(t.panel, co);
  } else {
    MaxLiftInputs ml;
    if (!c.CLMaxDisabled) {
      try {
        const SettingsArray& ap_ = settings.AirfoilParams;
        ml.CLMaxOption = static_cast<int>(tp_(tp::CLMaxOption).Lng());
        if (ml.CLMaxOption != 0) {
          ml.ForcedCLMax = tp_(tp::ForcedCLMax).Num();
          ml.ForcedStallAngle = tp_(tp::ForcedStallAngle).Num();
          ml.ReynoldsNumber = tp_(tp::ReynoldsNumber).Num();
          ml.ThicknessPercent = ap_(ap::ThicknessPercent).Num();
          ml.NoseRadiusPercent = ap_(ap::NoseRadiusPercent).Num();
        }
        ml.GeneratedX = &airfoil->GeneratedX;
        ml.GeneratedY = &airfoil->GeneratedY;
      } catch (const QwError& e) {
        res.report = RoutineFailure("AltCL", e);
        return res;
      }
    }
    res.report = CalcCoefficients(t.panel, co, c.CLMaxDisabled, ml, *random, &res.texts);
    if (res.report.ok() && res.texts.written && num::IsNumber(res.texts.txtCD)) {
      const double cd = num::ToNumber(res.texts.txtCD);
      if (cd != 0.0)
        res.txtLoverD = num::Format(num::ToNumber(res.texts.txtCL) / cd, "#0.0");
    }
  }
  if (res.report.ok()) t.ResultsComplete = true;
  return res;
}

}  // namespace

TunnelControls TunnelControlsFrom(const TunnelWindowOptions& o, const SettingsArray& tp_,
                                  int chosenAirfoil) {
  TunnelControls c;
  c.ChosenAirfoil = chosenAirfoil;
  c.CloseTrailingEdge = o.CloseTrailingEdge.value_or(true);
  const SettingValue& insects = tp_(tp::InsectsOnLeadingEdge);
  c.Insects = o.Insects.value_or(insects.IsNumeric() && insects.Num() == 1.0);
  const SettingValue& criterion = tp_(tp::TransitionCriterion);
  c.Criterion = o.Criterion.value_or(criterion.IsNumeric() && criterion.Num() == 0.0
                                         ? TransitionCriterion::Schlichting
                                         : TransitionCriterion::Michel);
  c.OldBoundaryLayer = o.OldBoundaryLayer;
  c.CLMaxDisabled = o.CLMaxDisabled;
  return c;
}

AnalysisResult RunTunnelAnalysis(TunnelState& tunnel, const SettingsStore& settings,
                                 const CurrentAirfoil& airfoil, const StoredAirfoils& stored,
                                 const TunnelControls& c, Progress& progress, RandomSource& random) {
  AnalysisResult res;
  tunnel.ResultsComplete = false;
  const SettingsArray& tp_ = settings.TunnelParams;
  // Refused before anything is touched: the correction has no meaning at Mach 0.
  try {
    if (Compressible(tp_) && !MachUsable(tp_(tp::MachNumber).Num())) {
      res.report = MachRefusal();
      return res;
    }
  } catch (const QwError& e) {
    res.report = RoutineFailure("CalcPanelMethod", e);
    return res;
  }
  bool batch = false;
  try {
    batch = tp_(tp::BatchRun).Is(1.0);
  } catch (const QwError&) {
  }
  if (!batch) {
    progress.SetMax(100);
    progress.SetValue(0);
  }
  res.report = PrepareBodyCoordinates(tunnel.panel, airfoil, stored, c.ChosenAirfoil);
  if (!res.report.ok()) return res;
  return Solve(tunnel, settings, &airfoil, c, progress, &random, Coefficients::Tunnel);
}

AnalysisResult AnalyseTunnelBody(TunnelState& tunnel, const SettingsStore& settings,
                                 const CurrentAirfoil& airfoil, const TunnelControls& c,
                                 Progress& progress, RandomSource& random) {
  return Solve(tunnel, settings, &airfoil, c, progress, &random, Coefficients::Tunnel);
}

AnalysisResult AnalyseWingStation(TunnelState& tunnel, const SettingsStore& settings,
                                  const Array2<float>& WingSectionX,
                                  const Array2<float>& WingSectionY, int j,
                                  const TunnelControls& c, Progress& progress,
                                  const StationStepHook& step) {
  AnalysisResult res;
  tunnel.ResultsComplete = false;
  res.report = PrepareBodyCoordinatesWing(tunnel.panel, WingSectionX, WingSectionY, j);
  if (!res.report.ok()) return res;
  return Solve(tunnel, settings, nullptr, c, progress, nullptr, Coefficients::Wing, step);
}

}  // namespace qw
