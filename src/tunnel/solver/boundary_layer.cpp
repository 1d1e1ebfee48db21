#include "tunnel/solver/boundary_layer.h"

#include <array>
#include <cmath>
#include <string>

#include "tunnel/solver/tunnel_messages.h"
#include "settings/settings.h"
#include "common/constants.h"
#include "common/numtext.h"
#include "tunnel/solver/boundary_layer_laws.h"
#include "tunnel/solver/solver_report.h"

namespace qw {

namespace {

// Thrown out of the shape-parameter search when the Cancel flag is seen.
struct CancelRequest {};

// Thrown when a surface has no positive speed gradient at its stagnation point to start from.
struct StagnationRefusal {
  int surface;
};

// One call of either solver. Working tables live on the stack (c_k <= kBLMaxThickness), so the
// marches allocate nothing.
class Solver {
 public:
  Solver(TunnelState& t, const BoundaryLayerInputs& in, Progress& p, bool legacy)
      : ps_(t.panel), bl_(t.bl), in_(in), pr_(p), legacy_(legacy), value_(in.ProgressValue) {}

  BoundaryLayerResult Run() {
    BoundaryLayerResult res;
    try {
      Solve();
    } catch (const CancelRequest&) {
      res.outcome = Outcome::Cancel(Routine());
    } catch (const StagnationRefusal& r) {
      res.outcome = Refusal(Routine(), StagnationRefusalMessage(r.surface));
    } catch (const QwError& e) {
      res.outcome = Outcome::FromError(e, Routine());
      res.outcome.message = BoundaryLayerFailureMessage(e, legacy_);
    }
    if (!res.ok()) {
      // Whatever was marched goes back to chord units, so the shared arrays never hold two
      // kinds of thickness.
      if (laidOut_) ScaleThicknesses();
      bl_.SkinFrictionDrag = 0.0f;
      if (!in_.BatchRun) pr_.ResetCancel();
    }
    res.transitionForced = forcedCaption_;
    res.progressValue = value_;
    return res;
  }

 private:
  const char* Routine() const { return legacy_ ? "CalcBoundaryLayerOld" : "CalcBoundaryLayer"; }

  void Solve() {
    bl_.SkinFrictionDrag = 0.0f;
    np_ = num::CInt(static_cast<double>(ps_.BodyX(0)) - 1.0);
    re_ = ToSingle(in_.ReynoldsNumber);
    sqrtRe_ = Sqrt(re_);
    if (sqrtRe_ == 0.0) Raise(err::kDivisionByZero);
    alpha_ = in_.AngleOfAttack * kPi / 180.0;
    p_ = in_.BLLinearizationPercent;

    LayOutStations();
    Gradients();
    if (!in_.QuietBLProgress) {
      pr_.SetCaption(kBLProgressCaption);
      value_ = 0;
      pr_.SetValue(0);
    }
    for (int k = 1; k <= 2; ++k) March(k);
    double sum = cd_[1] + cd_[2];
    double drag;
    if (p_ != 100.0) {
      drag = 2.0 * sum * (2.3 - 0.01 * p_);
      if (!legacy_) drag *= 1.083;
    } else {
      drag = 2.0 * sum;
      if (legacy_) drag -= 0.0004;
    }
    const float skinFriction = ToSingle(drag);
    ScaleThicknesses();
    bl_.SkinFrictionDrag = skinFriction;
  }

  void LayOutStations() {
    int n = ps_.StagnationPanel;
    int c1, c2;
    if (n > 0) {
      o_ = 0;
      c1 = np_ - n;
      c2 = n - 1;
    } else {
      n = -n;
      if (n > 32767) Raise(err::kOverflow);
      o_ = 1;
      c1 = np_ - n - 2;
      c2 = n - 2;
    }
    // Every station needs its panel (1..N_p), the end gradient needs two stations before the
    // last, and the thickness arrays end at kBLMaxThickness: checked before anything is written.
    for (int c : {c1, c2})
      if (c < 2 || c > kBLMaxThickness) Raise(err::kSubscript);
    if (np_ > kTunnelMaxIndex) Raise(err::kSubscript);
    ps_.StagnationPanel = static_cast<std::int16_t>(n);
    c_[1] = c1;
    c_[2] = c2;
    bl_.BLStationCount(1) = static_cast<std::int16_t>(c1);
    bl_.BLStationCount(2) = static_cast<std::int16_t>(c2);
    for (int k = 1; k <= 2; ++k) {
      float* d1 = bl_.BLDisplacementThickness.row(k);
      float* th = bl_.BLMomentumThickness.row(k);
      for (int j = 0; j <= c_[k]; ++j) d1[j] = th[j] = 0.0f;
    }
    laidOut_ = true;
    for (int k = 1; k <= 2; ++k) {
      for (int j = 0; j <= c_[k]; ++j) {
        int panel = k == 1 ? n + o_ + j : n - j;
        bl_.BLEdgeVelocity(k, j) = ps_.PanelVelocity(panel);
        bl_.BLStationX(k, j) = ps_.PanelMidXRaw(panel);
        bl_.BLStationY(k, j) = ps_.PanelMidYRaw(panel);
        if (j >= 1) {
          double dx = static_cast<double>(bl_.BLStationX(k, j)) - bl_.BLStationX(k, j - 1);
          double dy = static_cast<double>(bl_.BLStationY(k, j)) - bl_.BLStationY(k, j - 1);
          bl_.BLSegmentLength(k, j) = ToSingle(std::sqrt(dx * dx + dy * dy));
        }
      }
    }
    bl_.BLEdgeVelocity(1, 0) = 0.0;
    bl_.BLEdgeVelocity(2, 0) = 0.0;
  }

  void Gradients() {
    for (int k = 1; k <= 2; ++k) {
      const double* u = bl_.BLEdgeVelocity.row(k);
      const float* s = bl_.BLSegmentLength.row(k);
      int c = c_[k];
      float* g = g_[k].data();
      g[0] = ToSingle(Div(-3.0 * u[0] + 4.0 * u[1] - u[2], 2.0 * s[1]));
      // The three-point estimate turns negative where the speed rises fast away from the
      // stagnation point (U2 > 4 U1: thin sections and ellipses at a few degrees); the
      // two-point slope U1/s1 is then the gradient the start needs.
      if (!(g[0] > 0.0f)) g[0] = ToSingle(Div(u[1] - u[0], s[1]));
      if (!(g[0] > 0.0f)) throw StagnationRefusal{k};
      for (int j = 1; j < c; ++j)
        g[j] = ToSingle(Div(u[j + 1] - u[j - 1], static_cast<double>(s[j]) + s[j + 1]));
      g[c] = ToSingle(Div(3.0 * u[c] - 4.0 * u[c - 1] + u[c - 2], 2.0 * s[c]));
    }
  }

  void March(int k) {
    const int c = c_[k];
    double* u = bl_.BLEdgeVelocity.row(k);
    const float* s = bl_.BLSegmentLength.row(k);
    const float* x = bl_.BLStationX.row(k);
    float* lam = bl_.BLLambda.row(k);
    float* d1 = bl_.BLDisplacementThickness.row(k);
    float* th = bl_.BLMomentumThickness.row(k);
    const float* g = g_[k].data();

    // Stagnation start.
    bl_.BLLaminarSeparationIndex(k) = static_cast<std::int16_t>(c);
    bl_.BLTransitionStartIndex(k) = static_cast<std::int16_t>(c);
    bl_.BLTurbulentStartIndex(k) = static_cast<std::int16_t>(c);
    bl_.BLLastTurbulentIndex(k) = static_cast<std::int16_t>(c);
    lam[0] = static_cast<float>(bl::kLambdaStagnation);
    const double k0 = static_cast<float>(bl::kKStagnation);
    // A stagnation point needs a positive velocity gradient; zero or negative is a failure
    // (division by zero, invalid square root) rather than an infinite thickness.
    th[0] = ToSingle(Sqrt(Div(k0, g[0])));
    d1[0] = ToSingle(Div(bl::F1(lam[0]) * th[0], bl::F2(lam[0])));
    bool separated = false, unstable = false, turbulent = false;
    double iLam = 0.0;

    // Per-surface start of the transition and turbulent pieces.
    double xf = 0.0;
    if (in_.ForcedTransition) {
      xf = 0.01 * (k == 1 ? in_.TransitionUpperPercent : in_.TransitionLowerPercent);
      if (in_.Insects) xf = 0.01 * kInsectTransitionPercent;
    }
    float h = legacy_ ? 1.343f : 2.0f;
    double iTurb = 0.0;
    double cTurb = 0.0;
    // Each surface has its own thickness-factor line, set by its own natural transition; until
    // then (and on a surface made turbulent by the forced position) the factor is 1. The line
    // runs from 1 at the transition point to E at x = 1; carried over to the other surface it
    // would be read ahead of that point, where it grows without bound as x_t nears 1.
    m_ = 0.0;
    b_ = 0.0;

    for (int j = 1; j <= c; ++j) {
      if (in_.ForcedTransition && x[j] >= xf) {
        forcedCaption_ = true;
        if (j < bl_.BLTransitionStartIndex(k)) {
          bl_.BLTransitionStartIndex(k) = static_cast<std::int16_t>(j);
          bl_.BLTurbulentStartIndex(k) = static_cast<std::int16_t>(j);
        } else if (j < bl_.BLTurbulentStartIndex(k)) {
          bl_.BLTurbulentStartIndex(k) = static_cast<std::int16_t>(j);
        }
        if (!turbulent) {
          // The turbulent layer continues from the momentum thickness reached at the station
          // before the switch (zero at the stagnation station, where U = 0).
          double thPrev = th[j - 1] / sqrtRe_;
          cTurb = Pow(thPrev, 1.25) * Pow(re_, 0.25) * Pow(u[j - 1], 3.662);
          turbulent = true;
        }
      }
      const double ub = (u[j] + u[j - 1]) / 2.0;
      const double gb = (static_cast<double>(g[j]) + g[j - 1]) / 2.0;
      if (!turbulent) {
        // Laminar step.
        iLam += s[j] * Pow(ub, 5.0);
        th[j] = ToSingle(Sqrt(Div(0.46984 * iLam, Pow(u[j], 6.0))));
        const double thj = th[j];
        const double thb = (thj + th[j - 1]) / 2.0;
        const double kj = static_cast<float>(thb * thb * gb);
        bl::LambdaSearch sr = bl::SearchLambda(kj, [this] {
          pr_.DoEvents();
          return pr_.Cancelled();
        });
        if (sr.iterations < 0) throw CancelRequest{};
        lam[j] = sr.converged ? ToSingle(sr.lambda) : lam[j - 1];
        const double lj = lam[j];
        if (lj < bl::kLambdaSeparation && !separated) {
          bl_.BLLaminarSeparationIndex(k) = static_cast<std::int16_t>(j);
          separated = true;
        }
        d1[j] = ToSingle(Div(bl::F1(lj) * thb, bl::F2(lj)));
        const double d1j = d1[j];
        // Instability.
        const double reD1 = d1j * u[j] * sqrtRe_;
        const double reCrit = bl::InstabilityReDelta1(lj);
        if (reD1 >= reCrit && !unstable) {
          bl_.BLTransitionStartIndex(k) = static_cast<std::int16_t>(j);
          unstable = true;
        }
        // Natural transition.
        bool transition;
        if (in_.Criterion == TransitionCriterion::Schlichting) {
          transition = reD1 > 3.0 * reCrit;
        } else {
          const double reX = static_cast<float>(re_ * static_cast<double>(x[j]));
          const double reTheta = thj * u[j] * sqrtRe_;
          // The limit grows without bound as Re_x falls to 0: no transition at or ahead of x = 0.
          transition = reX > 0.0 && reTheta > bl::MichelReThetaLimit(reX);
        }
        if (transition) {
          const double thT = thj / sqrtRe_;
          bl_.BLTurbulentStartIndex(k) = static_cast<std::int16_t>(j);
          cTurb = Pow(thT, 1.25) * Pow(re_, 0.25) * Pow(ub, 3.662);
          turbulent = true;
          const double xt = x[j];
          const double e = bl::ThicknessFactorEnd(alpha_);
          m_ = Div(e - 1.0, 1.0 - xt);  // transition at x = 1 is a failure
          b_ = 1.0 - m_ * xt;
        }
        if (!legacy_) h = ToSingle(Div(d1j, thj));
      } else {
        // Turbulent step.
        iTurb += s[j] * Pow(ub, 3.662);
        const double pp = Pow(u[j], -3.662) * Pow(re_, -0.25);
        const double q = cTurb + 0.016 * iTurb;
        double f = b_ + m_ * x[j];
        if (f == 0.0) f = 1.0;
        th[j] = ToSingle(f * sqrtRe_ * Pow(q * pp, 0.8));
        d1[j] = ToSingle(static_cast<double>(h) * th[j]);
        bl_.BLLastTurbulentIndex(k) = static_cast<std::int16_t>(j);
      }
      if (!in_.BatchRun) pr_.SetValue(++value_);
      if (!legacy_) LastStationCopy();
    }

    if (p_ != 100.0) Linearize(k);
    SquireYoung(k);
  }

  // The last station of each surface repeats the one before it.
  void LastStationCopy() {
    for (int k = 1; k <= 2; ++k) {
      float* d1 = bl_.BLDisplacementThickness.row(k);
      float* th = bl_.BLMomentumThickness.row(k);
      d1[c_[k]] = d1[c_[k] - 1];
      th[c_[k]] = th[c_[k] - 1];
    }
  }

  void Linearize(int k) {
    const int c = c_[k];
    const float* x = bl_.BLStationX.row(k);
    float* d1 = bl_.BLDisplacementThickness.row(k);
    float* th = bl_.BLMomentumThickness.row(k);
    const double xl = p_ / 100.0;
    int ml = 0;
    for (int j = 1; j <= c; ++j)
      if (x[j] >= xl) {
        ml = j;
        break;
      }
    if (ml == 0) Raise(err::kSubscript);  // no station reaches the linearization position
    const double dx = static_cast<double>(x[ml]) - x[ml - 1];
    const float a1 = ToSingle(Div(static_cast<double>(d1[ml]) - d1[ml - 1], dx));
    const float b1 = ToSingle(d1[ml] - static_cast<double>(a1) * x[ml]);
    const float a2 = ToSingle(Div(static_cast<double>(th[ml]) - th[ml - 1], dx));
    const float b2 = ToSingle(th[ml] - static_cast<double>(a2) * x[ml]);
    for (int j = ml; j <= c; ++j) {
      d1[j] = ToSingle(b1 + static_cast<double>(a1) * x[j]);
      th[j] = ToSingle(b2 + static_cast<double>(a2) * x[j]);
    }
  }

  void SquireYoung(int k) {
    const int c = c_[k];
    int ite = c;
    if (p_ == 100.0) {
      // First station at 98 % chord; a surface too coarse to have one uses its last station.
      for (int j = 1; j <= c; ++j)
        if (bl_.BLStationX(k, j) >= 0.98f) {
          ite = j;
          break;
        }
    }
    const double d1 = bl_.BLDisplacementThickness(k, ite);
    const double th = bl_.BLMomentumThickness(k, ite);
    const double hte = Div(d1, th);
    cd_[k] = (th / sqrtRe_) * Pow(bl_.BLEdgeVelocity(k, ite), (hte + 5.0) / 2.0);
  }

  void ScaleThicknesses() {
    if (scaled_) return;
    scaled_ = true;
    for (int k = 1; k <= 2; ++k) {
      float* d1 = bl_.BLDisplacementThickness.row(k);
      float* th = bl_.BLMomentumThickness.row(k);
      for (int j = 0; j <= c_[k]; ++j) {
        d1[j] = static_cast<float>(d1[j] / sqrtRe_);
        th[j] = static_cast<float>(th[j] / sqrtRe_);
      }
    }
  }

  PanelState& ps_;
  BLState& bl_;
  const BoundaryLayerInputs& in_;
  Progress& pr_;
  const bool legacy_;
  int value_;
  int np_ = 0, o_ = 0;
  std::array<int, 3> c_{};
  float re_ = 0.0f;
  double sqrtRe_ = 1.0, alpha_ = 0.0;
  double p_ = 100.0;
  double m_ = 0.0, b_ = 0.0;
  std::array<double, 3> cd_{};
  bool laidOut_ = false;
  bool scaled_ = false;
  bool forcedCaption_ = false;
  std::array<std::array<float, kBLMaxThickness + 1>, 3> g_{};
};

}  // namespace

std::string StagnationRefusalMessage(int surface) {
  return std::string("The boundary layer cannot start on the ") + (surface == 1 ? "upper" : "lower") +
         " surface: the surface speed next to the stagnation point does not rise away from it, so "
         "there is no positive velocity gradient to start the laminar layer from. Try another "
         "angle of attack or a different point distribution.";
}

std::string BoundaryLayerFailureMessage(const QwError& e, bool legacy) {
  std::string m =
      "Woops, there has been an error with the Virtual Wind Tunnel computations. Technically, the "
      "system says: ";
  m += ErrorText(e);
  m += ". It is most likely a division by zero somewhere. Check to make sure the airfoil "
       "thickness is not zero. ";
  m += legacy ? "The Virtual Wind Tunnel can't deal with that.  An ellipse at 0\u00b0 is unworkable "
                "as well (change to 0.1\u00b0).  Or the airfoil may be constructed with more than "
                "500 points... which is above the limit of the Virtual Wind Tunnel."
              : "The Virtual Wind Tunnel can't deal with that.  An ellipse at 0\u00b0 is unworkable "
                "as well (change to 1\u00b0).  Or the airfoil may be constructed with more than "
                "500 points... which is above the limit of the Virtual Wind Tunnel.";
  m += tunnel::kNumberFormatAdvice;
  return m;
}

BoundaryLayerResult CalcBoundaryLayer(TunnelState& tunnel, const BoundaryLayerInputs& in,
                                      Progress& progress) {
  return Solver(tunnel, in, progress, false).Run();
}

BoundaryLayerResult CalcBoundaryLayerOld(TunnelState& tunnel, const BoundaryLayerInputs& in,
                                         Progress& progress) {
  return Solver(tunnel, in, progress, true).Run();
}

}  // namespace qw
