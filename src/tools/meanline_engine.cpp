#include "tools/meanline_engine.h"

#include <cmath>
#include <utility>

#include "airfoils/naca/naca_laws.h"
#include "airfoils/naca6/naca6_meanline.h"
#include "common/constants.h"
#include "common/numtext.h"
#include "common/qwerror.h"
#include "geometry/current_airfoil.h"
#include "geometry/resample.h"
#include "tools/camber_file.h"
#include "tools/meanline_state.h"

namespace qw {

namespace {

constexpr const char* kRoutine = "ModifyMeanline";

enum class Line { None, Flap, Custom, Naca4, Naca5, Naca6 };

struct Action {
  Line line = Line::None;
  bool subtract = false;
};

// Codes are compared exactly; anything else asks for no modification.
Action ActionOf(const std::string& code) {
  if (code == "FLAP") return {Line::Flap, false};
  static const struct { const char* family; Line line; } kFamilies[] = {
      {"CUST", Line::Custom}, {"N4", Line::Naca4}, {"N5", Line::Naca5}, {"N6", Line::Naca6}};
  if (code.size() > 1 && (code[0] == '+' || code[0] == '-'))
    for (const auto& f : kFamilies)
      if (code.compare(1, std::string::npos, f.family) == 0) return {f.line, code[0] == '-'};
  return {};
}

// One run's working copies; committed by the caller only when the run succeeded.
struct Work {
  CurrentAirfoil a;
  MeanlineState st;
  MeanlineControls c;
  int P = 0;   // resampled point count
  int LE = 0;  // leading-edge index: the stations of each surface and of the camber line
  Array<float> yc{0, 1010};  // the line an action adds
};

// The whole part of the number-of-points box's number; 0 when it is no odd count the tool can work
// with. Error 13 when the box holds no number.
int PointCount(const BoxNumber& box) {
  const double v = std::floor(box.Number());
  if (v < kMinMeanlinePoints || v > kMaxAirfoilPoints || std::fmod(v, 2.0) == 0.0) return 0;
  return static_cast<int>(v);
}

// Resamples the current contour to P points, makes it the current contour, and splits it into
// the two surfaces (index 1 at the leading edge) and their mean.
void Prepare(Work& w, int pointDistribution) {
  auto& a = w.a;
  const int N = num::CInt(a.ActiveAirfoilX[0]);
  a.RawX[0] = static_cast<float>(N);
  for (int i = 1; i <= N; ++i) {
    a.RawX[i] = a.ActiveAirfoilX[i];
    a.RawY[i] = a.ActiveAirfoilY[i];
  }
  const ResampleStatus rs =
      ResampleRSpline(N, a.RawX, a.RawY, w.P, pointDistribution, a.GeneratedX, a.GeneratedY);
  if (!rs.ok()) throw QwError(rs.outcome.errorNumber, rs.outcome.message);

  const float P = static_cast<float>(w.P);
  for (auto* arr : {&a.GeneratedX, &a.GeneratedY, &a.RawX, &a.RawY, &a.ActiveAirfoilX, &a.ActiveAirfoilY})
    (*arr)[0] = P;
  for (int i = 1; i <= w.P; ++i) {
    a.ActiveAirfoilX[i] = a.GeneratedX[i];
    a.ActiveAirfoilY[i] = a.GeneratedY[i];
  }

  // The first rise of x ends the upper surface; for i = 1 the comparison is with the count,
  // so it never succeeds. Of two equal x values at the nose the later one is the leading edge.
  w.LE = 0;
  for (int i = 1; i <= w.P; ++i)
    if (a.GeneratedX[i] > a.GeneratedX[i - 1]) {
      w.LE = i - 1;
      break;
    }
  const int LE = w.LE;
  if (2 * LE - 1 > w.P) Raise(err::kSubscript);  // the surfaces would reach past the contour
  for (auto* arr : {&a.UpperX, &a.UpperY, &a.LowerX, &a.LowerY, &a.CamberX, &a.CamberY})
    (*arr)[0] = static_cast<float>(LE);
  for (int i = 1; i <= LE; ++i) {
    const int u = w.P - LE + 2 - i, l = w.P - LE + i;
    a.UpperX[i] = a.GeneratedX[u];
    a.UpperY[i] = a.GeneratedY[u];
    a.LowerX[i] = a.GeneratedX[l];
    a.LowerY[i] = a.GeneratedY[l];
    a.CamberX[i] = a.UpperX[i];
    a.CamberY[i] = (a.UpperY[i] + a.LowerY[i]) / 2.0f;
  }
}

// The contour and the current airfoil's y values from the two surfaces.
void RebuildContour(Work& w) {
  auto& a = w.a;
  for (int i = 1; i <= w.LE; ++i) {
    a.GeneratedY[i] = a.UpperY[w.LE + 1 - i];
    a.GeneratedY[w.LE - 1 + i] = a.LowerY[i];
  }
  for (int i = 1; i <= w.P; ++i) a.ActiveAirfoilY[i] = a.GeneratedY[i];
}

// Both surfaces lose the camber: they become the half thickness, the camber line 0.
void Decamber(Work& w) {
  auto& a = w.a;
  for (int i = 1; i <= w.LE; ++i) {
    a.UpperY[i] -= a.CamberY[i];
    a.LowerY[i] -= a.CamberY[i];
    a.CamberY[i] = 0.0f;
  }
  RebuildContour(w);
  w.c.Decamber = false;
}

// Adds (or subtracts) yc to both surfaces; the camber line becomes the new surfaces' mean.
void Apply(Work& w, bool subtract) {
  auto& a = w.a;
  for (int i = 1; i <= w.LE; ++i) {
    a.CamberY[i] = w.yc[i];
    if (subtract) {
      a.UpperY[i] -= a.CamberY[i];
      a.LowerY[i] -= a.CamberY[i];
    } else {
      a.UpperY[i] += a.CamberY[i];
      a.LowerY[i] += a.CamberY[i];
    }
    a.CamberY[i] = (a.UpperY[i] + a.LowerY[i]) / 2.0f;
  }
  RebuildContour(w);
  w.c.MeanlineActionCode = "";
}

// Replace mode names from the original name and always adds; Add/Subtract mode accumulates.
void Name(Work& w, bool subtract, const std::string& family) {
  const std::string sign = !w.c.Replace && subtract ? " -" : " +";
  w.c.ModName = (w.c.Replace ? w.c.OldName : w.c.ModName) + sign + family;
}

// Whether the flap's saved line lies at the present stations.
bool SavedAtStations(const Work& w) {
  if (CountOf(w.st.SavedCamberY[0]) != w.LE) return false;
  for (int i = 1; i <= w.LE; ++i)
    if (w.st.SavedCamberX[i] != w.a.CamberX[i]) return false;
  return true;
}

void CaptureCamber(Work& w) {
  w.st.SavedCamberX[0] = w.st.SavedCamberY[0] = static_cast<float>(w.LE);
  for (int i = 1; i <= w.LE; ++i) {
    w.st.SavedCamberX[i] = w.a.CamberX[i];
    w.st.SavedCamberY[i] = w.a.CamberY[i];
  }
  w.c.CamberEstablished = true;
}

// The saved line sheared behind the hinge by the slope of the deflection (trailing edge down
// for a positive angle); ahead of the hinge the saved line itself.
void FlapLine(Work& w, const MeanlineParams& p) {
  const double h = p.FlapX.Number() / 100.0;
  const double theta = -p.FlapAngle.Number() * kPi / 180.0;
  const double s = std::tan(theta);
  const bool direct = SavedAtStations(w);
  const int n = CountOf(w.st.SavedCamberY[0]);
  for (int i = 1; i <= w.LE; ++i) {
    const float x = w.a.CamberX[i];
    const float base = direct ? w.st.SavedCamberY[i] : CamberAt(w.st.SavedCamberX, w.st.SavedCamberY, n, x);
    w.yc[i] = x < h ? base : ToSingle(base - h * s + x * s);
  }
  w.c.ModName = w.c.OldName + " FLAP(LOC=" + p.FlapX.shown + ", ANG=" + p.FlapAngle.shown + ")";
}

void CustomLine(Work& w, const CamberPoints& file) {
  w.c.CustomTitle = file.Title;
  for (int i = 1; i <= w.LE; ++i) w.yc[i] = CamberAt(file.X, file.Y, file.Count, w.a.CamberX[i]);
}

template <class MeanLine>
void NacaLine(Work& w, const MeanLine& line) {
  for (int i = 1; i <= w.LE; ++i) {
    double y, slope;
    line.At(w.a.CamberX[i], y, slope);
    w.yc[i] = ToSingle(y);
  }
}

naca::FourDigitMeanLine Naca4Line(const MeanlineParams& p) {
  naca::FourDigitMeanLine ml;
  ml.m = p.CamberHEIGHTn4.Number() / 100.0;
  ml.p = p.CamberLOCATIONn4.Number() / 100.0;
  return ml;
}

naca::FiveDigitMeanLine Naca5Line(const MeanlineParams& p) {
  return naca::FiveDigitMeanLine::Make(p.CamberHeightn5.Number(),
                                       p.CamberLocationn5.Number(), p.Reflex);
}

// The NACA 6 or 6A line of the generator; its slopes go to the tool's own array, entries 0..LE
// reset first.
void Naca6Line(Work& w, const MeanlineParams& p) {
  const float cl = ToSingle(p.CL.Number());
  const float a = ToSingle(p.Meanline.Number());
  Array<double> y(0, w.yc.hi());
  for (int i = 0; i <= w.LE; ++i) w.st.MeanSlope[i] = 0.0;
  naca6::AddNACA6MeanLine(cl, a, p.Modified6A, w.a.CamberX, w.LE, y, w.st.MeanSlope);
  for (int i = 1; i <= w.LE; ++i) w.yc[i] = ToSingle(y[i]);
}

}  // namespace

bool FlapBoxValue(FlapBox box, const BoxNumber& entry, double& value) {
  if (!entry.number || !std::isfinite(*entry.number)) return false;
  const double v = *entry.number;
  const bool inRange = box == FlapBox::Hinge ? v >= kFlapHingeMin && v <= kFlapHingeMax
                                             : std::fabs(v) <= kFlapDeflectionMax;
  if (!inRange) return false;
  value = v;
  return true;
}

std::string FlapBoxRange(FlapBox box) {
  auto n = [](double v) { return num::General(v); };
  if (box == FlapBox::Hinge)
    return "The hinge point must be a number from " + n(kFlapHingeMin) + " to " + n(kFlapHingeMax) +
           " (percent of chord).";
  return "The flap deflection must be a number from " + n(-kFlapDeflectionMax) + " to " + n(kFlapDeflectionMax) +
         " (degrees).";
}

std::string Naca4Suffix(const MeanlineParams& p) {
  const auto ml = Naca4Line(p);
  return "N4(" + num::Format(100.0 * ml.m, "0") + num::Format(10.0 * ml.p, "0") + "XX)";
}

std::string Naca5Suffix(const MeanlineParams& p) {
  const double D = 10.0 * (p.CamberHeightn5.Number() / 10.0);
  const double location = 200.0 * (p.CamberLocationn5.Number() / 100.0) + (p.Reflex ? 1 : 0);
  return "N5(" + num::Format(D, "0") + num::Format(location, "00") + "XX)";
}

std::string Naca6Suffix(const MeanlineParams& p) {
  const double cl = p.CL.Number();
  const std::string prefix = p.Modified6A ? "N6(6xA" : "N6(6x-";
  const std::string tenths = num::General(10.0 * cl);
  const bool bracketed = p.ByTenths || cl == 1.0 || cl < 0.0;
  return prefix + (bracketed ? "(" + tenths + ")" : tenths) + "xx, A=" + p.Meanline.shown + ") ";
}

Outcome ModifyMeanline(CurrentAirfoil& airfoil, MeanlineState& state, SettingsArray& airfoilParams,
                       MeanlineControls& controls, const MeanlineParams& params,
                       const BoxNumber& pointCount, const PointDistributionInput& pointDistribution) {
  Work w{airfoil, state, controls};
  const Action action = ActionOf(controls.MeanlineActionCode);
  // A failed run consumes its one-shot requests, so a later redraw does not repeat them.
  auto fail = [&](Outcome o) {
    controls.MeanlineActionCode = "";
    controls.Decamber = false;
    return o;
  };
  try {
    // The camber file is read and checked before anything changes.
    CamberPoints file;
    if (action.line == Line::Custom) {
      Outcome read = ReadCamberFile(params.CamberImportFileName, file);
      if (!read) return fail(read);
    }
    if (action.line == Line::Flap)
      for (auto [box, text] : {std::pair{FlapBox::Hinge, &params.FlapX}, std::pair{FlapBox::Deflection, &params.FlapAngle}}) {
        double v;
        if (!FlapBoxValue(box, *text, v))
          return fail(Outcome::Failure(FlapBoxRange(box) + "  The airfoil has not been changed.", 0, kRoutine));
      }
    w.P = PointCount(pointCount);
    if (w.P == 0)
      return fail(Outcome::Failure(
          "The meanline tool needs an odd Number Of Points between " + std::to_string(kMinMeanlinePoints) +
              " and " + std::to_string(kMaxAirfoilPoints) + " (the construction parameters hold \"" +
              pointCount.shown + "\").  The airfoil has not been changed.",
          0, kRoutine));
    const int n = CountOf(airfoil.ActiveAirfoilX[0]);
    if (n < kMinMeanlinePoints - 1)
      return fail(Outcome::Failure("The current airfoil has " + std::to_string(n) +
                                       " points; the meanline tool needs at least " +
                                       std::to_string(kMinMeanlinePoints - 1) + ".  Make the airfoil again with more points.",
                                   0, kRoutine));
    pointDistribution.RaiseUnlessWholeNumber();
    Prepare(w, pointDistribution.code);

    if (action.line == Line::Flap) {
      const int saved = CountOf(w.st.SavedCamberY[0]);
      if (!w.c.CamberEstablished || (saved < 4 && !SavedAtStations(w))) CaptureCamber(w);
    }
    if (w.c.Decamber && w.c.Replace) Decamber(w);

    switch (action.line) {
      case Line::None:
        break;
      case Line::Flap:
        FlapLine(w, params);
        break;
      case Line::Custom:
        CustomLine(w, file);
        Name(w, action.subtract, "CUST(" + params.CamberImportFileName + ")");
        break;
      case Line::Naca4:
        NacaLine(w, Naca4Line(params));
        Name(w, action.subtract, Naca4Suffix(params));
        break;
      case Line::Naca5:
        NacaLine(w, Naca5Line(params));
        Name(w, action.subtract, Naca5Suffix(params));
        break;
      case Line::Naca6:
        Naca6Line(w, params);
        Name(w, action.subtract, Naca6Suffix(params));
        break;
    }
    if (action.line != Line::None) Apply(w, action.subtract);
    if (w.c.Decamber) Decamber(w);
  } catch (const QwError& e) {
    return fail(Outcome::FromError(e, kRoutine));
  }

  airfoil = std::move(w.a);
  state = std::move(w.st);
  controls = std::move(w.c);
  airfoilParams(ap::PointCount) = SettingValue(w.P);
  if (action.line != Line::None) airfoilParams(ap::AirfoilName) = SettingValue(controls.ModName);
  return Outcome::Ok();
}

}  // namespace qw
