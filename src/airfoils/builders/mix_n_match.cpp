#include "airfoils/builders/mix_n_match.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "common/numtext.h"
#include "geometry/contour.h"
#include "import/import_plot.h"

namespace qw::builders {

namespace {

// The resamplers' stencils need four points.
constexpr int kMinJoinedPoints = 4;

struct MixFailure {
  std::string reason;
};

// Reads one file; a switch turns it round. Its title, notes and count go to the run as read.
PointSet ReadSurfaceFile(const std::string& path, bool mirror, const char* which,
                         std::string& title, std::vector<std::string>& notes, int& count) {
  if (path == kNoFileChosen || path.empty())
    throw MixFailure{std::string("no ") + which + " surface file is chosen"};
  CoordinateFile f = ReadDatFile(path);
  if (!f.outcome.ok()) throw MixFailure{f.outcome.message};
  // A surface needs two points at least (a chord); one point left after the reading ended is
  // none.
  if (f.points.Count < 2)
    throw MixFailure{"the file " + path + " holds only one point before its reading ended"};
  title = f.title;
  notes = f.notes;
  count = f.points.Count;
  if (mirror) ReverseAndMirror(f.points);
  return std::move(f.points);
}

void SetCount(Array<float>& a, int n) { a[0] = static_cast<float>(n); }

void Publish(const MixRun& run, const ImportedContour& c, float t, const std::string& name,
             CurrentAirfoil& air, SettingsArray& params) {
  PublishImportedContour(run.Joined, c, t, name, air, params);
  // The joined section has no mean line of its own; another airfoil's must not stand for it.
  SetCount(air.CamberX, 0);
  SetCount(air.CamberY, 0);
}

// "The Mix-N-Match airfoil cannot be made: " and the reason, ended by one period (a reader's
// own message already has its period).
Outcome Refusal(const std::string& reason, int error = 0) {
  std::string text = "The Mix-N-Match airfoil cannot be made: " + reason;
  if (text.back() != '.') text += '.';
  return Outcome::Failure(text, error, "GenerateMixnMatchAirfoil");
}

std::string Reason(const QwError& e) {
  switch (e.number()) {
    case err::kDivisionByZero:
      return "the points of a file or of the join all lie at one x, so the chord is zero";
    case err::kOverflow:
      return "the coordinates are too large or too far apart to be normalised";
    default:
      return ErrorText(e);
  }
}

}  // namespace

bool BothFilesChosen(const MixInputs& in) {
  return in.UpperFile != kNoFileChosen && in.LowerFile != kNoFileChosen;
}

void ReverseAndMirror(PointSet& p) {
  for (int i = 1, j = p.Count; i < j; ++i, --j) {
    std::swap(p.X[i], p.X[j]);
    std::swap(p.Y[i], p.Y[j]);
  }
  for (int i = 1; i <= p.Count; ++i) p.Y[i] = -p.Y[i];
}

void NormalizeSurfaceFile(PointSet& p, int le) {
  float xMin = 1000.0f, xMax = -1000.0f;
  for (int i = 1; i <= p.Count; ++i) {
    if (p.X[i] < xMin) xMin = p.X[i];
    if (p.X[i] > xMax) xMax = p.X[i];
  }
  const double c = static_cast<double>(xMax) - xMin;
  const double yLE = p.Y[le];
  for (int i = 1; i <= p.Count; ++i) {
    p.X[i] = ToSingle(Div(static_cast<double>(p.X[i]) - xMin, c));
    p.Y[i] = ToSingle(Div(static_cast<double>(p.Y[i]) - yLE, c));
  }
  RotateChordlineFlat(p.Count, p.X, p.Y);
  // A tilted file has its trailing edge beyond x = 1 once levelled: back to unit chord, so the
  // two halves of the join meet at one trailing-edge station.
  xMax = -1000.0f;
  for (int i = 1; i <= p.Count; ++i) xMax = std::max(xMax, p.X[i]);
  for (int i = 1; i <= p.Count; ++i) {
    p.X[i] = ToSingle(Div(p.X[i], xMax));
    p.Y[i] = ToSingle(Div(p.Y[i], xMax));
  }
}

MixRun GenerateMixnMatchAirfoil(const MixInputs& in, const BoxNumber& pointCount,
                                const PointDistributionInput& pointDistribution,
                                CurrentAirfoil& airfoil, SettingsArray& params,
                                PlotViewTable& view) {
  MixRun run;
  try {
    // Each file whole, the first closed before the second is opened.
    PointSet a = ReadSurfaceFile(in.UpperFile, in.UpperSwitch, "UPPER", run.UpperTitle, run.UpperNotes, run.UpperCount);
    const int le1 = FirstLeastX(a.Count, a.X);
    PointSet b = ReadSurfaceFile(in.LowerFile, in.LowerSwitch, "LOWER", run.LowerTitle, run.LowerNotes, run.LowerCount);
    const int le2 = FirstLeastX(b.Count, b.X);
    NormalizeSurfaceFile(a, le1);
    NormalizeSurfaceFile(b, le2);

    // The first file up to and with its leading edge, the second after its own.
    PointSet& j = run.Joined;
    const int joined = le1 + b.Count - le2;
    if (joined > kMaxRawPoints)
      throw MixFailure{"the join holds " + std::to_string(joined) + " points, more than the " +
                       std::to_string(kMaxRawPoints) + " it can take"};
    if (joined < kMinJoinedPoints)
      throw MixFailure{"the join holds " + std::to_string(joined) + " points; an airfoil needs at least " +
                       std::to_string(kMinJoinedPoints)};
    for (int i = 1; i <= le1; ++i) {
      j.X[++j.Count] = a.X[i];
      j.Y[j.Count] = a.Y[i];
    }
    for (int i = le2 + 1; i <= b.Count; ++i) {
      j.X[++j.Count] = b.X[i];
      j.Y[j.Count] = b.Y[i];
    }

    // The joined contour to unit chord with its leading edge at the origin; the raw thickness
    // is the height of its bounding box.
    float xMin, xMax, yMin, yMax, yAtXMin = 0.0f;
    FindExtents(j.Count, j.X, j.Y, xMin, xMax, yMin, yMax, yAtXMin);
    const double chord = std::fabs(static_cast<double>(xMax) - xMin);
    const double t = Div(static_cast<double>(yMax) - yMin, chord);
    for (int i = 1; i <= j.Count; ++i) {
      j.X[i] = ToSingle((static_cast<double>(j.X[i]) - xMin) / chord);
      j.Y[i] = ToSingle((static_cast<double>(j.Y[i]) - yAtXMin) / chord);
    }
    if (in.ForceThickness) {
      const double forced = ForcedThicknessPercent(in.NewThickness);
      if (t != 0.0) {
        const double f = forced / (100.0 * t);
        for (int i = 1; i <= j.Count; ++i) j.Y[i] = ToSingle(j.Y[i] * f);
      }
    }

    ImportOptions o;
    o.spline = in.Spline;
    o.altNose = in.AltNose;
    o.pointCount = pointCount;
    pointDistribution.RaiseUnlessWholeNumber();
    o.pointDistribution = pointDistribution.code;
    const ImportedContour c = ResampleImportedContour(j, o);
    // The largest distance between the surfaces at common stations (in the raw mode, between
    // the points paired by index from the leading edge, as the importer measures it).
    const float thickness = MeasureSurfaceThickness(c);
    run.ThicknessText = num::Format(100.0 * static_cast<double>(thickness), "####0.000") + "%";
    Publish(run, c, thickness, in.Description, airfoil, params);
    return run;
  } catch (const MixFailure& e) {
    run.outcome = Refusal(e.reason);
  } catch (const ImportFailure& e) {
    run.outcome = Refusal(e.reason);
  } catch (const QwError& e) {
    run.outcome = Refusal(Reason(e), e.number());
  }
  view.Set(viewrow::Generators, kStandardDefaultView);
  return run;
}

void DrawMixnMatchAirfoil(draw::Canvas& box, PlotViewTable& view, const MixRun& run,
                          const CurrentAirfoil& airfoil, ImportSpline mode, bool showSurfacePoints) {
  // The importer's plot shows the same: its raw points are the joined ones here.
  ImporterState joined;
  joined.Raw = run.Joined;
  joined.HasAirfoil = run.outcome.ok();
  DrawImportPlot(box, view, joined, airfoil, mode,
                 showSurfacePoints && mode == ImportSpline::RSpline);
}

}  // namespace qw::builders
