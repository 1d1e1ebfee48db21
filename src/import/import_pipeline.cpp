/*
 * Turns a coordinate file, or the raw points kept from an earlier run, into the current airfoil.
 * GenerateImportedAirfoil chooses its points by the import-state setting, removes repeats,
 * normalises the points twice around the optional sorting, rotation and fuzzy line fitting, chains
 * them into a contour, and then keeps or resamples it. Any failure on the way arrives as an
 * ImportFailure or a QwError and becomes a failed Outcome that names the source. The importer
 * state and the airfoil are written only in the last step, through Publish and
 * PublishImportedContour, so a run that fails earlier leaves both as they were.
 */
#include "import/import_pipeline.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "common/numtext.h"
#include "geometry/contour.h"
#include "geometry/resample.h"

namespace qw {

namespace {

// The smallest point set an airfoil is made of (the resamplers' stencils need four).
constexpr int kMinImportPoints = 4;

// Non-numeric, non-finite or out-of-range values (beyond 1e9 either way, which keeps the cast
// inside int) give 0; the rest are floored, so 2.7 gives 2 and -0.5 gives -1.
int SlotIndex(const SettingValue& v) {
  if (!v.IsNumeric()) return 0;
  const double d = v.Num();
  if (!std::isfinite(d) || std::fabs(d) > 1e9) return 0;
  return static_cast<int>(std::floor(d));
}

// 0 means no forcing; an invalid box throws ImportFailure through ForcedThicknessPercent.
double ForcedPercent(const ImportOptions& o) {
  return o.forceThickness ? ForcedThicknessPercent(o.forcedThickness) : 0.0;
}

// The raw point count as a run sees it after the duplicates are gone.
void RequireEnoughPoints(const PointSet& p) {
  // For example, a count of 1 reads "...and 1 is left", and a count of 3 reads "...and 3 are
  // left".
  if (p.Count < kMinImportPoints)
    throw ImportFailure{"an airfoil needs at least " + std::to_string(kMinImportPoints) +
                        " distinct points, and " + std::to_string(p.Count) +
                        (p.Count == 1 ? " is" : " are") + " left"};
}

// Two error numbers get a reason in the airfoil's terms; every other error keeps its general text.
std::string Reason(const QwError& e) {
  switch (e.number()) {
    case err::kDivisionByZero:
      return "its points all lie at one x, so the chord is zero";
    case err::kOverflow:
      return "its coordinates are too large or too far apart to be normalised";
    default:
      return ErrorText(e);
  }
}

// Only points 1..Count are copied: element 0 and anything past from.Count in the target keep their
// old values.
void CopyPoints(const PointSet& from, PointSet& to) {
  for (int i = 1; i <= from.Count; ++i) {
    to.X[i] = from.X[i];
    to.Y[i] = from.Y[i];
  }
  to.Count = from.Count;
}

// Element 0 holds the point count as a float, as the published arrays expect.
void SetCount(Array<float>& a, int n) { a[0] = static_cast<float>(n); }

// A resampler lays stations over the whole chord on both surfaces: a surface that runs over
// less than this share of the chord behind the leading edge would be extrapolated over the rest.
constexpr double kLeastSurfaceShare = 0.5;

const char* SurfaceName(bool upper) { return upper ? "upper" : "lower"; }

// For example, 0.4321 gives "43.21%".
std::string Percent(double share) { return num::Format(100.0 * share, "0.00") + "%"; }

// Points 1..le are the upper surface, le..Count the lower, le being the first point of least x
// (as both resamplers split the contour): each must reach far enough behind the leading edge.
void RequireSurfacesToResample(const PointSet& p) {
  // Point le is counted in both surfaces. For x = 1, 0.5, 0, 0.2, 0.3: le is 3, the upper reach is
  // 1, the lower reach is 0.3 and the chord is 1. The lower share is then 0.3, under 0.5, so the
  // points 3 to 5 are refused.
  const int le = FirstLeastX(p.Count, p.X);
  float reach[2] = {p.X[le], p.X[le]};  // the farthest x of the upper and of the lower surface
  for (int i = 1; i <= p.Count; ++i) {
    if (i <= le) reach[0] = std::max(reach[0], p.X[i]);
    if (i >= le) reach[1] = std::max(reach[1], p.X[i]);
  }
  const double chord = static_cast<double>(std::max(reach[0], reach[1])) - p.X[le];
  // The negated test also lets a NaN chord through.
  if (!(chord > 0.0)) return;  // the resamplers report a contour without a chord themselves
  for (const bool upper : {true, false}) {
    const double share = (static_cast<double>(reach[upper ? 0 : 1]) - p.X[le]) / chord;
    if (share < kLeastSurfaceShare)
      throw ImportFailure{std::string("its ") + SurfaceName(upper) + " surface (points " +
                          std::to_string(upper ? 1 : le) + " to " + std::to_string(upper ? le : p.Count) +
                          ") runs over only " + Percent(share) + " of the chord behind the leading edge, too little to " +
                          "be resampled over the whole chord"};
  }
}

// A resampled contour that leaves the range of the points it was made from by more than their
// chord was extrapolated, not fitted: refused, naming the surface it happened on.
void RequireResampledWithinPoints(const PointSet& p, const ImportedContour& c) {
  // The x extent serves as the margin in both directions: for raw x 0..1 and y -0.1..0.1, a point
  // is accepted for x in -1..2 and y in -1.1..1.1. A NaN or infinite value always fails.
  float xMin, xMax, yMin, yMax, yAtXMin = 0.0f;
  FindExtents(p.Count, p.X, p.Y, xMin, xMax, yMin, yMax, yAtXMin);
  const double margin = static_cast<double>(xMax) - xMin;
  for (int k = 1; k <= c.N; ++k) {
    const double x = c.GX[k], y = c.GY[k];
    if (std::isfinite(x) && std::isfinite(y) && x >= xMin - margin && x <= xMax + margin &&
        y >= yMin - margin && y <= yMax + margin)
      continue;
    // The first H points are the upper surface, as the contour runs.
    throw ImportFailure{std::string("the resampled ") + SurfaceName(k <= c.H) + " surface reaches (" +
                        num::General(x) + ", " + num::General(y) + "), far outside the points it was made from (x " +
                        num::General(xMin) + " to " + num::General(xMax) + ", y " + num::General(yMin) + " to " +
                        num::General(yMax) + ")"};
  }
}

// Keeping the points, title and notes in the importer lets a later Delete or Reprocess run start
// from exactly these points.
void Publish(const PointSet& p, const std::string& fileInfo, const std::vector<std::string>& notes,
             const ImportedContour& c, float t, ImporterState& importer, CurrentAirfoil& air,
             SettingsArray& params) {
  CopyPoints(p, importer.Raw);
  importer.FileInfo = fileInfo;
  importer.Notes = notes;
  importer.HasAirfoil = true;
  PublishImportedContour(p, c, t, fileInfo, air, params);
}

}  // namespace

// The loops start at 0, so the counts kept in element 0 of the contour arrays are carried over as
// well.
void PublishImportedContour(const PointSet& raw, const ImportedContour& c, float t,
                            const std::string& name, CurrentAirfoil& air, SettingsArray& params) {
  for (int i = 1; i <= raw.Count; ++i) {
    air.RawX[i] = raw.X[i];
    air.RawY[i] = raw.Y[i];
  }
  air.RawCount = raw.Count;
  SetCount(air.RawX, raw.Count);
  SetCount(air.RawY, raw.Count);
  for (int i = 0; i <= c.N; ++i) {
    air.GeneratedX[i] = air.ActiveAirfoilX[i] = c.GX[i];
    air.GeneratedY[i] = air.ActiveAirfoilY[i] = c.GY[i];
  }
  for (int i = 0; i <= c.H; ++i) {
    air.UpperX[i] = c.UX[i];
    air.UpperY[i] = c.UY[i];
  }
  for (int i = 0; i <= c.L; ++i) {
    air.LowerX[i] = c.LX[i];
    air.LowerY[i] = c.LY[i];
  }
  params[ap::AirfoilName] = name;
  params[ap::PointCount] = c.N;
  // t is a fraction of the chord; the setting holds a percent.
  params[ap::ThicknessPercent] = 100.0 * static_cast<double>(t);
  // Measured on this contour (0 when it has no nose circle), so an earlier airfoil's radius
  // never stands for it.
  EstimateNoseRadius(air, params);
}

ImportMeasure MeasureAndNormalize(PointSet& p, bool shiftLeadingEdge, double forcedPercent) {
  float xMin, xMax, yMin, yMax, yAtXMin = 0.0f;
  FindExtents(p.Count, p.X, p.Y, xMin, xMax, yMin, yMax, yAtXMin);
  ImportMeasure m;
  m.chord = std::fabs(static_cast<double>(xMax) - xMin);
  m.thickness = Div(static_cast<double>(yMax) - yMin, m.chord);
  for (int i = 1; i <= p.Count; ++i) {
    if (shiftLeadingEdge) {
      p.X[i] = ToSingle((static_cast<double>(p.X[i]) - xMin) / m.chord);
      p.Y[i] = ToSingle((static_cast<double>(p.Y[i]) - yAtXMin) / m.chord);
    } else {
      p.X[i] = ToSingle(p.X[i] / m.chord);
      p.Y[i] = ToSingle(p.Y[i] / m.chord);
    }
  }
  if (forcedPercent > 0.0 && m.thickness != 0.0) {
    // For example, a measured thickness of 0.12 forced to 10% gives f = 10 / 12, about 0.833.
    const double f = forcedPercent / (100.0 * m.thickness);
    for (int i = 1; i <= p.Count; ++i) p.Y[i] = ToSingle(p.Y[i] * f);
  }
  return m;
}

ImportedContour::ImportedContour() {
  // Every array reaches index kMaxAirfoilPoints, so any count the checks below let through fits.
  for (auto* a : {&GX, &GY, &UX, &UY, &LX, &LY}) a->Redim(0, kMaxAirfoilPoints);
}

ImportedContour ResampleImportedContour(const PointSet& p, const ImportOptions& o) {
  ImportedContour c;
  // Raw points become the contour unchanged, so their number is limited by the airfoil arrays.
  if (o.spline == ImportSpline::RawPoints) {
    if (p.Count > kMaxAirfoilPoints)
      throw ImportFailure{"its " + std::to_string(p.Count) + " points are more than the " +
                          std::to_string(kMaxAirfoilPoints) +
                          " an airfoil holds; choose \"Use R-Spline\" or \"Use Alt-Spline\""};
    c.N = p.Count;
    for (int i = 1; i <= c.N; ++i) {
      c.GX[i] = p.X[i];
      c.GY[i] = p.Y[i];
    }
    // The leading edge: the last point of least x.
    float least = std::numeric_limits<float>::infinity();
    for (int i = 1; i <= c.N; ++i)
      if (c.GX[i] <= least) {
        least = c.GX[i];
        c.H = i;
      }
    // The surfaces share point H: for N = 9 and H = 5, L is 5.
    c.L = c.N - c.H + 1;
  } else {
    int nop = 0;
    try {
      nop = SplinePointCount(o.pointCount);
    } catch (const QwError&) {
      throw ImportFailure{"the number of points \"" + o.pointCount.shown + "\" is not a number"};
    }
    // The count is checked before any resampling, so the resamplers never see one out of range.
    if (nop < 3 || nop > kMaxAirfoilPoints)
      throw ImportFailure{"the number of points \"" + o.pointCount.shown +
                          "\" is not an odd whole number from 3 to 999"};
    RequireSurfacesToResample(p);
    const ResampleStatus st =
        o.spline == ImportSpline::RSpline
            ? ResampleRSpline(p.Count, p.X, p.Y, nop, o.pointDistribution, c.GX, c.GY)
            : ResampleAltSpline(p.Count, p.X, p.Y, nop, o.pointDistribution, o.altNose,
                                c.GX, c.GY);
    if (!st.ok())
      throw ImportFailure{"the resampling failed (Error #" + std::to_string(st.outcome.errorNumber) +
                          ": " + st.outcome.message + ")"};
    // The resampler's own count is used, not the requested nop; for N = 101 the leading edge is
    // point 51.
    c.N = st.nop;
    // Both surfaces share the leading edge, the middle point of the odd count.
    c.H = c.L = (c.N + 1) / 2;
    RequireResampledWithinPoints(p, c);
  }
  SetCount(c.GX, c.N);
  SetCount(c.GY, c.N);
  // The upper surface is stored reversed, from the leading edge (UX[1] = GX[H]) back to GX[1].
  for (int i = 1; i <= c.H; ++i) {
    c.UX[i] = c.GX[c.H + 1 - i];
    c.UY[i] = c.GY[c.H + 1 - i];
  }
  // The lower surface runs on from the leading edge, LX[1] = GX[H], to LX[L] = GX[N].
  for (int i = 1; i <= c.L; ++i) {
    c.LX[i] = c.GX[c.H - 1 + i];
    c.LY[i] = c.GY[c.H - 1 + i];
  }
  for (auto* a : {&c.UX, &c.UY}) SetCount(*a, c.H);
  for (auto* a : {&c.LX, &c.LY}) SetCount(*a, c.L);
  // A non-empty reason marks the contour as unusable.
  if (const std::string why = UnsoundContour(c.GX, c.GY); !why.empty()) throw ImportFailure{why};
  return c;
}

float MeasureSurfaceThickness(const ImportedContour& c) {
  float t = 0.0f;
  // Points are paired by index, not by x; starting at 0 keeps the result from going negative.
  for (int i = 1; i <= std::min(c.H, c.L); ++i) t = std::max(t, c.UY[i] - c.LY[i]);
  return t;
}

double ForcedThicknessPercent(const BoxNumber& box) {
  const double t = box.number.value_or(0.0);
  // A missing number, NaN, zero, a negative value, or one above kMaxForcedThickness is refused.
  if (!box.number || !(t > 0.0) || t > kMaxForcedThickness)
    throw ImportFailure{"the forced thickness \"" + box.shown +
                        "\" is not a number greater than 0 and at most 50"};
  return t;
}

ImportRun GenerateImportedAirfoil(ImporterState& importer, CurrentAirfoil& airfoil,
                                  SettingsArray& params, PlotViewTable& view,
                                  const ImportOptions& o, const std::string& path) {
  ImportRun run;
  // Delete and Reprocess runs work on the stored points, so their messages name the stored path.
  std::string source = importer.Path;  // names the points in a message
  try {
    // 1. The points of this run.
    PointSet p;
    std::string fileInfo = importer.FileInfo;
    std::vector<std::string> notes = importer.Notes;
    const int state = SlotIndex(params[ap::ImportState]);
    if (state == importstate::Delete) {
      CopyPoints(importer.Raw, p);
      // The next run after a deletion reprocesses the shortened set.
      params[ap::ImportState] = importstate::Reprocess;
      // The highlighted point leaves the set; the others keep their order.
      const int h = SlotIndex(params[ap::HighlightedPoint]);
      // An index of 0 (no highlight) or one past the count leaves the set whole.
      if (h >= 1 && h <= p.Count) {
        for (int i = h; i < p.Count; ++i) {
          p.X[i] = p.X[i + 1];
          p.Y[i] = p.Y[i + 1];
        }
        --p.Count;
      }
    } else if (state == importstate::Reprocess) {
      // Reprocessing starts without a highlighted point, since the indices may no longer match.
      params[ap::PreviousHighlightedPoint] = kNoHighlightedPoint;
      params[ap::HighlightedPoint] = kNoHighlightedPoint;
      CopyPoints(importer.Raw, p);
    } else {
      if (path.empty()) throw ImportFailure{"no coordinate file is chosen"};
      source = path;
      CoordinateFile f = ReadCoordinateFile(path);
      if (!f.outcome.ok()) {
        run.outcome = f.outcome;
        run.refused = f.layout == CoordinateLayout::Refused;
        // A refused extension resets the state to Read and leaves the view as it is; any other
        // read failure resets the view.
        if (run.refused) {
          params[ap::ImportState] = importstate::Read;
          return run;  // not a failure of the pipeline: the view stays
        }
        view.Set(viewrow::Generators, kStandardDefaultView);
        return run;
      }
      CopyPoints(f.points, p);
      fileInfo = f.title;
      notes = f.notes;
    }

    // 2-4. Duplicates.
    const int removed = RemoveDuplicatePoints(p.Count, p.X, p.Y);
    RequireEnoughPoints(p);
    run.errorSummary = removed > 0 ? std::to_string(removed) + " duplicate points removed."
                                   : std::string("No duplicates found.");
    run.totalText = std::to_string(p.Count);

    // 5-10. Normalise, order, rotate, normalise again, chain.
    const double forced = ForcedPercent(o);
    // The measure from this first pass is not used; only the normalised points matter here.
    MeasureAndNormalize(p, o.shiftLeadingEdge, forced);
    if (o.sort != ImportSortMode::None) SortPointsByX(p.Count, p.X, p.Y);
    if (o.rotateFlat) RotateChordlineFlat(p.Count, p.X, p.Y);
    FuzzyLineTable lines;
    // The fitted lines are used only in fuzzy mode; otherwise ChainContourPoints gets an empty
    // table.
    if (o.sort == ImportSortMode::Fuzzy) FitFuzzyLines(p.Count, p.X, p.Y, lines);
    // Sorting and rotation can change the extents, so chord, leading edge and forced thickness are
    // set again.
    const ImportMeasure second = MeasureAndNormalize(p, o.shiftLeadingEdge, forced);
    run.chordText = num::Format(second.chord, "####0.000");
    ChainContourPoints(p.Count, p.X, p.Y, o.sort, lines);

    // The contour, its surfaces and thickness.
    const ImportedContour c = ResampleImportedContour(p, o);
    const float t = MeasureSurfaceThickness(c);
    run.thicknessText = num::Format(100.0 * static_cast<double>(t), "####0.000") + "%";
    // The surface counts are reported only for raw points; resampled surfaces are always equal
    // halves.
    if (o.spline == ImportSpline::RawPoints) {
      run.surfaceCounts = true;
      run.upperText = std::to_string(c.H);
      run.lowerText = std::to_string(c.L);
    }
    Publish(p, fileInfo, notes, c, t, importer, airfoil, params);
    // The path changes only when a run succeeds, so a file that fails never becomes the source of
    // a later Delete or Reprocess.
    importer.Path = source;
    return run;
  } catch (const ImportFailure& e) {
    // An ImportFailure carries no error number, so it reports 0; a QwError keeps its own number.
    run.outcome = Outcome::Failure(
        "The points of " + source + " cannot be made into an airfoil: " + e.reason + ".", 0,
        "GenerateImportedAirfoil");
  } catch (const QwError& e) {
    run.outcome = Outcome::Failure(
        "The points of " + source + " cannot be made into an airfoil: " + Reason(e) + ".",
        e.number(), "GenerateImportedAirfoil");
  }
  // Only the failure paths reach this point.
  view.Set(viewrow::Generators, kStandardDefaultView);
  return run;
}

}  // namespace qw
