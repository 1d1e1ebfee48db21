/*
 * Builds the wing on a copy of its state, runs the tunnel solver at each station row, integrates
 * the section results along the half span into result-box texts, and adds the stall speeds.
 * BuildAndAnalyzeWing sets the order: station table, resampled unit-chord sections, RunStations
 * filling the SectionCL/CD/CM columns, IntegrateSpan reading them, StallSpeeds, then
 * PlaceWingSections. Only when every step succeeds is the copy moved into the caller's state. Each
 * arithmetic block runs under Guard, which turns a thrown error into an Outcome carrying the
 * routine's name. BuildAndAnalyzeWing later uses that name to tell station-solver failures apart.
 */
#include "wing/wing_analysis.h"

#include <cmath>

#include "common/constants.h"
#include "common/numtext.h"
#include "settings/construction_params.h"
#include "wing/planform.h"
#include "wing/section_geometry.h"

namespace qw::wing {

namespace {

// Five-digit pi is shared by the induced-drag terms and the dihedral's degree-to-radian
// conversion, so changing it moves both results together.
constexpr double kPiRounded = 3.14159;  // the constant of the induced drag, dihedral and stall

template <class Fn>
Outcome Guard(const char* routine, Fn fn) {
  return Guarded(routine, fn, WingAnalyzerMessage());
}

// f(y) = slope y + intercept through the values of two rows.
struct Linear {
  double slope = 0, intercept = 0;
  // The slope goes through Div, so a zero-width panel (dy 0) is handled by Div rather than by a
  // raw division. Example: f0 2, f1 4, y0 1 and dy 2 give slope 1 and intercept 1, so f(2) = 3.
  Linear(double f0, double f1, double y0, double dy) : slope(Div(f1 - f0, dy)), intercept(f0 - slope * y0) {}
  double operator()(double y) const { return slope * y + intercept; }
};

// Station labels are 1-based: k 0 yields a text ending in 1.
std::string StationText(const char* what, int k) { return std::string(what) + std::to_string(k + 1); }

}  // namespace

std::string WingAnalyzerMessage() {
  return std::string(
             "The Wing analyzer has experienced an error.  Please make sure that all number fields contain a "
             "number and try again.  If you continue to have problems, please email ") +
         kSupportAddress;
}

Outcome IntegrateSpan(const WingState& st, const AnalysisInputs& b, ResultBoxes& out) {
  return Guard("IntegrateSpan", [&] {
    const double rho = b.density, v = b.velocity;
    const double q = 0.5 * rho * v * v;
    const double S = b.wingArea, AR = b.aspectRatio, cbar = b.meanChord;
    const double e = b.oswald;
    const int last = st.WingStationLast;
    auto col = [&](int k, int c) { return static_cast<double>(st.WingStations(k, c)); };
    // The half span is the last active row's buttline; it is used as b in the elliptic factor.
    const double span = col(last, wcol::Buttline);
    const double rootChord = b.rootChord;

    double L = 0, M = 0, F = 0, D = 0, I = 0, y = 0;
    // There is one panel per pair of neighbouring rows, so `last` rows beyond row 0 give `last`
    // panels, each interpolated linearly between its two rows.
    for (int k = 0; k < last; ++k) {
      const double y0 = col(k, wcol::Buttline);
      const double dy = col(k + 1, wcol::Buttline) - y0;
      auto lin = [&](int c) { return Linear(col(k, c), col(k + 1, c), y0, dy); };
      const Linear chord = lin(wcol::Chord), offset = lin(wcol::Offset), cl = lin(wcol::SectionCL),
                   cd = lin(wcol::SectionCD), cm = lin(wcol::SectionCM);
      // Example: a panel from buttline 2 to 2.5 (dy 0.5) gets 10 strips of h 0.05, while one from
      // 2.5 to 10 gets 100 strips of 0.075.
      const int n = std::fabs(dy) < 1 ? 10 : 100;
      const double h = dy / n;
      // The arm of the whole panel, from its inboard end.
      double arm = 0;
      if (b.transfer == MomentTransfer::RootQuarterChord) arm = -offset(y);
      else if (b.transfer == MomentTransfer::RootNose) arm = 0.25 * rootChord - offset(y);
      for (int i = 0; i < n; ++i) {
        // y advances before sampling, so each strip is evaluated at its outboard edge. y is not
        // reset between panels; it carries on from where the previous panel ended.
        y += h;
        double cls = cl(y);
        // The moment coefficient is narrowed to single precision here, while the lift coefficient
        // stays double.
        float cms = ToSingle(cm(y));
        if (b.elliptic) {
          // Example: y/b 0.6 gives f = sqrt(0.64) = 0.8, so the strip keeps 0.93 × 0.8 = 0.744 of
          // its section coefficients. fabs keeps a y slightly past b from taking the root of a
          // negative.
          const double f = std::sqrt(std::fabs(1 - Div(y, span) * Div(y, span)));
          cls = 0.93 * cl(y) * f;
          cms = ToSingle(0.93 * cm(y) * f);
        }
        const double c = chord(y);
        const double dL = q * cls * c * h;
        L += dL;
        // Adding arm times the strip lift transfers the section moment to the chosen reference;
        // with no transfer the arm stays 0.
        M += q * cms * c * h * cbar + arm * dL;
        F += q * cd(y) * c * h;
        // The strip induced drag q cl²/(pi e AR) times the strip area feeds only the total drag
        // below.
        D += Div(q * cls * cls, kPiRounded * e * AR) * c * h;
        I += c * c * h;
      }
    }

    // The sums cover one half, and the factors of 2 below give the whole wing. The mean chord box
    // is 2∫c²dy / S.
    out.meanChord = num::Format(Finite(Div(2 * I, S)), "#0.00");
    double totalDrag = F + D;
    // Lift is reduced by cos(dihedral): a 5-degree dihedral gives a factor of about 0.9962.
    const double lift = Finite(2 * L * std::cos(b.dihedral * kPiRounded / 180));
    out.totalLift = num::Format(lift, "#0.00");
    const double moment = Finite(2 * M);
    out.totalMoment = num::Format(moment, "#0.00");
    out.cl = num::Format(Div(lift, q * S), "0.000");
    // The mean chord is read back from its two-decimal box, so the moment coefficient matches the
    // shown figure.
    out.cm = num::Format(Div(moment, q * S * num::ToNumber(out.meanChord)), "0.000");
    const double clShown = num::ToNumber(out.cl);  // as the box shows it
    const double induced = Finite(Div(q * S * clShown * clShown, kPiRounded * e * AR));
    const double friction = Finite(2 * F);
    totalDrag = Finite(2 * totalDrag);
    out.frictionDrag = num::Format(friction, "#0.00");
    out.inducedDrag = num::Format(induced, "#0.00");
    out.totalDrag = num::Format(totalDrag, "#0.00");
    out.cdFriction = num::Format(Div(friction, q * S), "0.0000");
    out.cdInduced = num::Format(Div(induced, q * S), "0.0000");
    out.cdTotal = num::Format(Div(totalDrag, q * S), "0.0000");
    out.cdsFriction = num::Format(Div(friction, q), "#0.00");
    out.cdsInduced = num::Format(Div(induced, q), "#0.00");
    out.cdsTotal = num::Format(Div(totalDrag, q), "#0.00");
    out.ld = num::Format(Div(lift, totalDrag), "#0.00");
  });
}

Outcome StallSpeeds(const AnalysisInputs& b, StallBoxes& out) {
  return Guard("StallSpeeds", [&] {
    const double clMax = b.clMax;
    const double W = b.vehicleWeight, S = b.wingArea;
    // Only a CL_max of exactly 0 shows N/A; any other value, even a negative one, goes through Div
    // and Sqrt.
    if (clMax != 0) {
      // Example: W 10, CL_max 1, S 5 and rho 0.002 give sqrt(2000) ≈ 44.7 ft/s, shown as 30.5 mph
      // and 26.5 kts.
      const double vs = Sqrt(Div(2 * W, clMax * S * b.density));
      out.mph = num::Format(0.68182 * vs, "#0.0");
      out.fps = num::Format(vs, "#0.0");
      out.kts = num::Format(0.59248 * vs, "#0.0");
    } else {
      out.mph = out.fps = out.kts = "N/A";
    }
    out.wingLoading = num::Format(Div(W, S), "#0.00");
  });
}

Outcome RunStations(WingState& st, TunnelState& scratch, const SettingsStore& settings,
                    const AnalysisInputs& b, const TunnelControls& c, Progress& progress) {
  for (int k = 0; k <= st.WingStationLast; ++k) {
    StationFlow flow;
    Outcome set = Guard("RunStations", [&] {
      flow.AngleOfAttack = st.WingStations(k, wcol::Incidence) + b.rootAngle;
      flow.MachNumber = b.mach;
      // A row with half the root chord runs at half the root Reynolds number.
      flow.ReynoldsNumber =
          b.reynolds * Div(st.WingStations(k, wcol::Chord), st.WingStations(0, wcol::Chord));
    });
    if (!set.ok()) return set;
    progress.SetStatus(StationText("Building body coordinates: AFL", k));
    const TunnelInputsResult in = WingStationInputsFrom(settings, c, flow);
    if (!in.ok()) {
      scratch.ResultsComplete = false;
      return in.outcome;
    }
    // Relays the solver's stage changes to the progress line with this station's 1-based label.
    const StationStepHook step = [&](StationStep which) {
      switch (which) {
        case StationStep::PanelMethod: progress.SetStatus(StationText("Calculating velocities: AFL", k)); break;
        case StationStep::BoundaryLayer: progress.SetStatus(StationText("Calculating boundary layer: AFL", k)); break;
        case StationStep::Coefficients: progress.SetStatus(StationText("Calculating coefficients: AFL", k)); break;
      }
    };
    const AnalysisResult r =
        AnalyseWingStation(scratch, in.inputs, st.WingSectionX, st.WingSectionY, k, progress, step);
    // The solver's report is returned as is. BuildAndAnalyzeWing replaces the message only of
    // outcomes whose routine is "RunStations".
    if (!r.ok()) return r.report;
    Outcome kept = Guard("RunStations", [&] {
      st.WingStations(k, wcol::SectionCL) = ToSingle(scratch.panel.SectionCL);
      st.WingStations(k, wcol::SectionCD) = ToSingle(scratch.panel.SectionCD);
      // CL and CD are narrowed to single precision for the table, while CM is stored as the panel
      // gives it.
      st.WingStations(k, wcol::SectionCM) = scratch.panel.SectionCM;
    });
    if (!kept.ok()) return kept;
  }
  return Outcome::Ok();
}

WingBuild BuildAndAnalyzeWing(WingState& state, const Wing& wing, const StoredAirfoils& stored,
                              const SettingsStore& settings, const AnalysisInputs& in,
                              const TunnelControls& c, Progress& progress) {
  WingBuild out;
  // Cleared at once, so the caller's state reads as unbuilt until the final move succeeds.
  state.WingSectionsBuilt = false;
  WingState work = state;
  // Every failure but a station solver's ends in the analyzer's own message.
  auto fail = [&](Outcome o, bool ownMessage = false) {
    if (o.failed() && !ownMessage) o.message = WingAnalyzerMessage();
    out.outcome = std::move(o);
    return out;
  };

  progress.SetStatus("Building active airfoil array....");
  RebuildWingStations(wing, work);

  progress.SetStatus("Resplining each airfoil....");
  int distribution = 0;
  Outcome o = Guard("BuildAndAnalyzeWing", [&] {
    const PointDistributionInput d = PointDistributionFrom(settings.AirfoilParams);
    // Throws unless the distribution code is a whole number; Guard turns that into a failure.
    d.RaiseUnlessWholeNumber();
    distribution = d.code;
  });
  if (!o.ok()) return fail(o);
  o = ResampleWingSections(work, stored, in.pointCount, distribution);
  if (!o.ok()) return fail(o);

  if (!in.geometryOnly) {
    TunnelState scratch;
    o = RunStations(work, scratch, settings, in, c, progress);
    // Failures from RunStations' own guarded blocks take the analyzer's message, while those from
    // the tunnel inputs or the solver keep theirs.
    if (!o.ok()) return fail(o, o.routine != "RunStations");
    progress.SetStatus("Estimating Wing Aero...");
    o = IntegrateSpan(work, in, out.results);
    if (o.ok()) o = StallSpeeds(in, out.stall);
    if (!o.ok()) return fail(o);
    out.analysed = true;
  }

  // Runs in geometry-only mode too, so the sections are placed in feet and the sweep angle filled
  // either way.
  o = PlaceWingSections(work, in.teThickness, in.dihedral, out.sweepAngle);
  if (!o.ok()) return fail(o);

  // Kept only now: the table's section results and the sections in feet.
  state = std::move(work);
  state.WingSectionsBuilt = true;
  return out;
}

}  // namespace qw::wing
