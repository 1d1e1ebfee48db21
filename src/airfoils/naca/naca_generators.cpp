/*
 * Turns each NACA window's option values into a FamilyLaw and hands it to RunGeneration. Design
 * fills in the recorded thickness, nose radius and name. A camber helper then adds the station
 * law, built in StationLaw by pairing a half-thickness function with a mean line, and sets the
 * mean-line display and mark. The 4-digit and 5-digit families differ only in their thickness law
 * and in the grouping and digit form they pass to the laws; the 16 series writes its own station
 * law. Each Generate function leaves the family build to RunGeneration, so an error thrown while
 * forming the constants is handled there like any other build failure.
 */
#include "airfoils/naca/naca_generators.h"

#include "common/numtext.h"

namespace qw::naca {

namespace {

// The design values every family records the same way; the nose radius is the modified law's
// for leading-edge index I (I = 6 is the plain 4-digit nose).
FamilyLaw Design(double thicknessPercent, double leadingEdgeIndex, const std::string& name) {
  FamilyLaw f;
  // T is rounded to single here, so the nose radius below and every thickness law built from Ratio
  // use exactly the recorded value.
  f.ThicknessPercent = ToSingle(thicknessPercent);
  // For T = 12 and I = 4 (the 16 series), r = 0.12·4/6 = 0.08, so the radius is 1.1019·0.0064 ≈
  // 0.00705 chords.
  f.NoseRadius = ModifiedNoseRadius(f.ThicknessPercent / 100.0f, leadingEdgeIndex);
  f.AirfoilName = name;
  return f;
}

float Ratio(const FamilyLaw& f) { return f.ThicknessPercent / 100.0f; }

// Station law from a half-thickness function of x and a mean line with At(x, yc, dyc).
template <class Thickness, class MeanLine>
auto StationLaw(Thickness thickness, MeanLine meanLine) {
  // The lambda captures both laws by copy, so the FamilyLaw keeps working after this helper
  // returns. Stations run from 1 to h and index 0 is left alone.
  return [thickness, meanLine](const Array<float>& x, int h, Array<float>& yt, Array<float>& yc,
                               Array<float>& s) {
    for (int i = 1; i <= h; ++i) {
      double c, d;
      meanLine.At(x[i], c, d);
      // x is widened to double so the law is evaluated in double and only its result is stored as
      // single.
      yt[i] = ToSingle(thickness(static_cast<double>(x[i])));
      yc[i] = ToSingle(c);
      s[i] = ToSingle(d);
    }
  };
}

auto FourDigitThickness(float t) {
  return [t](double x) { return FourDigitHalfThickness(x, t); };
}

auto ModifiedThicknessLaw(float t, double maxThicknessPercent, double leadingEdgeIndex,
                          ModifiedThickness::Grouping grouping, bool frontIncludesM = true) {
  // The position arrives in percent while Make takes a chord fraction, so 30 becomes M = 0.3.
  ModifiedThickness th =
      ModifiedThickness::Make(maxThicknessPercent / 100.0, leadingEdgeIndex, grouping);
  th.frontIncludesM = frontIncludesM;
  const float fiveT = 5.0f * t;
  return [th, fiveT](double x) { return th.At(x, fiveT); };
}

// 4-digit camber digits as the window's boxes give them; the mark at the design point (p, m).
template <class Thickness>
FamilyLaw WithFourDigitCamber(FamilyLaw f, double heightPercent, double locationPercent,
                              Thickness thickness) {
  FourDigitMeanLine ml;
  // Both digits are rounded half to even first: height 2.5 gives m = 0.02, and location 45 gives
  // 4.5 → 4, so p = 0.4, the same as location 40.
  ml.m = num::RoundHalfEven(heightPercent) / 100.0;
  ml.p = num::RoundHalfEven(locationPercent / 10.0) / 10.0;
  f.Evaluate = StationLaw(thickness, ml);
  // Only the rounded height decides whether the line is shown; the mark goes at (p, m) under the
  // default DesignPoint rule.
  f.MeanLineShown = ml.m != 0.0;
  f.MarkerX = ml.p;
  f.MarkerY = ml.m;
  return f;
}

// 5-digit mean line; the mark at the design position, at the mean line's highest ordinate.
template <class Thickness>
FamilyLaw WithFiveDigitCamber(FamilyLaw f, double firstDigit, double locationPercent,
                              bool reflexed, FiveDigitMeanLine::DigitForm form,
                              Thickness thickness) {
  // Make throws QwError for camber positions it cannot solve. The family is built inside
  // RunGeneration's try, so that failure resets the view and publishes nothing.
  const FiveDigitMeanLine ml = FiveDigitMeanLine::Make(firstDigit, locationPercent, reflexed, form);
  f.Evaluate = StationLaw(thickness, ml);
  f.MeanLineShown = firstDigit != 0.0;
  // MarkerY is not set here; BuildSection fills it with the peak of the published, normalised mean
  // line.
  f.MarkRule = FamilyLaw::Mark::CamberPeak;
  f.MarkerX = locationPercent / 100.0;
  return f;
}

}  // namespace

FamilyLaw Naca4Family(const Naca4Options& o) {
  // Ratio(f) reads the single-rounded thickness from Design, so the thickness law can only be
  // built after Design has run.
  FamilyLaw f = Design(o.Thickness, 6.0, o.AirfoilName);
  return WithFourDigitCamber(f, o.CamberHeight, o.CamberLocation, FourDigitThickness(Ratio(f)));
}

FamilyLaw Naca4MFamily(const Naca4MOptions& o) {
  FamilyLaw f = Design(o.Thickness, o.LeadingEdgeIndex, o.AirfoilName);
  return WithFourDigitCamber(
      f, o.CamberHeight, o.CamberLocation,
      ModifiedThicknessLaw(Ratio(f), o.MaxThicknessLocation, o.LeadingEdgeIndex,
                           ModifiedThickness::Grouping::Combined));
}

FamilyLaw Naca5Family(const Naca5Options& o) {
  FamilyLaw f = Design(o.Thickness, 6.0, o.AirfoilName);
  return WithFiveDigitCamber(f, o.FirstDigit, o.CamberLocation, o.Reflexed,
                             FiveDigitMeanLine::DigitForm::Tenths, FourDigitThickness(Ratio(f)));
}

FamilyLaw Naca5MFamily(const Naca5MOptions& o) {
  FamilyLaw f = Design(o.Thickness, o.LeadingEdgeIndex, o.AirfoilName);
  return WithFiveDigitCamber(
      f, o.FirstDigit, o.CamberLocation, o.Reflexed, FiveDigitMeanLine::DigitForm::Whole,
      ModifiedThicknessLaw(Ratio(f), o.MaxThicknessLocation, o.LeadingEdgeIndex,
                           ModifiedThickness::Grouping::Stepwise));
}

// The 16 series: modified thickness with I = 4 and maximum thickness at mid-chord, and the
// uniform-load mean line.
FamilyLaw Naca16Family(const Naca16Options& o) {
  constexpr double kMaxThicknessPercent = 50.0, kLeadingEdgeIndex = 4.0;
  FamilyLaw f = Design(o.Thickness, kLeadingEdgeIndex, o.AirfoilName);
  const float cl = ToSingle(o.DesignCL);
  auto thickness = ModifiedThicknessLaw(Ratio(f), kMaxThicknessPercent, kLeadingEdgeIndex,
                                        ModifiedThickness::Grouping::Stepwise,
                                        /*frontIncludesM=*/false);
  f.Evaluate = [thickness, cl](const Array<float>& x, int h, Array<float>& yt, Array<float>& yc,
                               Array<float>& s) {
    for (int i = 1; i <= h; ++i) {
      const double xi = x[i];
      double c = 0.0, d = 0.0;
      // A zero design lift coefficient leaves every station flat, with c and d both 0.
      if (cl != 0.0f) {
        // The uniform-load law takes logarithms of x and 1 − x, so only interior stations call it,
        // and x = 0 keeps zero ordinate and slope. At x = 1, s[i − 1] is already this pass's value
        // because the loop stored it one station earlier.
        if (xi > 0.0 && xi < 1.0) UniformLoadMeanLine(cl, xi, c, d);
        else if (xi == 1.0 && i > 1) d = s[i - 1];  // the slope is infinite at the trailing edge
      }
      yt[i] = ToSingle(thickness(xi));
      yc[i] = ToSingle(c);
      s[i] = ToSingle(d);
    }
  };
  // StationCount therefore skips the whole-number step for this family and reads the count as
  // typed.
  f.WholePointCount = false;
  f.MeanLineShown = cl != 0.0f;
  // The height of the mark is the last rising station of yc before normalisation; MarkerX is the
  // 50 % position of maximum thickness.
  f.MarkRule = FamilyLaw::Mark::RisingCamber;
  f.MarkerX = kMaxThicknessPercent / 100.0;
  return f;
}

GenerationResult GenerateNACA4Airfoil(const GenerationTarget& target, const Naca4Options& o) {
  // The lambda captures o by reference. RunGeneration calls it inside its try before this function
  // returns, so the reference is still valid when it is used.
  return RunGeneration(target, o.Construction, [&] { return Naca4Family(o); });
}
GenerationResult GenerateNACA5Airfoil(const GenerationTarget& target, const Naca5Options& o) {
  return RunGeneration(target, o.Construction, [&] { return Naca5Family(o); });
}
GenerationResult GenerateNACA4MAirfoil(const GenerationTarget& target, const Naca4MOptions& o) {
  return RunGeneration(target, o.Construction, [&] { return Naca4MFamily(o); });
}
GenerationResult GenerateNACA16Airfoil(const GenerationTarget& target, const Naca16Options& o) {
  return RunGeneration(target, o.Construction, [&] { return Naca16Family(o); });
}
GenerationResult GenerateNACA5MAirfoil(const GenerationTarget& target, const Naca5MOptions& o) {
  return RunGeneration(target, o.Construction, [&] { return Naca5MFamily(o); });
}

}  // namespace qw::naca
