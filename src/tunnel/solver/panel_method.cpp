#include "tunnel/solver/panel_method.h"

#include <cmath>
#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "common/constants.h"
#include "common/numtext.h"

namespace qw {

namespace panel_internal {

float ArcTan2(float y, float x) {
  const float pi = 4.0f * std::atan(1.0f);
  if (x == 0.0f) return y > 0.0f ? pi / 2.0f : (y < 0.0f ? 3.0f * pi / 2.0f : 0.0f);
  const float r = std::atan(y / x);
  return x < 0.0f ? r + pi : r;
}

// atan2 agrees with arctan(y/x) for x > 0 and differs by 2pi from arctan(y/x) + pi only where
// x < 0 and y < 0 (or y = -0): fold those, and nothing else, into the upper half-turn.
double ArcTan2d(double y, double x) {
  const double pi = 4.0 * std::atan(1.0);
  if (x == 0.0) return y > 0.0 ? pi / 2.0 : (y < 0.0 ? 3.0 * pi / 2.0 : 0.0);
  const double r = std::atan2(y, x);
  return x < 0.0 && r <= -pi / 2.0 ? r + 2.0 * pi : r;
}

}  // namespace panel_internal

namespace {

using panel_internal::ArcTan2;
using panel_internal::ArcTan2d;


// Division as the classic runtime fails it: x/0 is "Division by zero", 0/0 "Overflow".
double DivC(double a, double b) {
  if (b == 0.0) Raise(a == 0.0 ? err::kOverflow : err::kDivisionByZero);
  const double r = a / b;
  if (!std::isfinite(r)) Raise(err::kOverflow);
  return r;
}

// Tracks the x argument most recently prepared for the arc tangent; the failure message
// names the locale trouble when it was zero or none was prepared yet.
struct AtanTrace {
  bool has = false;
  double x = 0.0;
  void Set(double v) { has = true; x = v; }
  bool Suspicious() const { return !has || x == 0.0; }
};

// The influence terms of control point i (midpoint xi, yi, angle sines ci/si) on panel j,
// formed exactly as written (the diagnosis path and the small cases use it).
struct PairTerms {
  double cn1, cn2, ct1, ct2;
};

struct Geometry {
  int N = 0, NP = 0;
  // 1-based per node / per panel.
  std::vector<double> X, Y;                   // working nodes
  std::vector<double> S, invS, cosT, sinT, cos2T, sin2T;
  std::vector<float> theta;
  std::vector<double> mx, my;                 // control points (working midpoints)
};

PairTerms PairExact(const Geometry& g, int i, int j, AtanTrace& trace) {
  const double dx = g.mx[i] - g.X[j], dy = g.my[i] - g.Y[j];
  const double Sj = g.S[j];
  const double ci = g.cosT[i], si = g.sinT[i], cj = g.cosT[j], sj = g.sinT[j];
  const double A = -dx * cj - dy * sj;
  const double B = dx * dx + dy * dy;
  const double C = si * cj - ci * sj;
  const double D = ci * cj + si * sj;
  const double E = dx * sj - dy * cj;
  const double F = Log(1.0 + DivC(Sj * (Sj + 2.0 * A), B));
  trace.Set(B + A * Sj);
  const double G = ArcTan2d(E * Sj, B + A * Sj);
  const double s2 = si * g.cos2T[j] - ci * g.sin2T[j];  // sin(thi - 2 thj)
  const double c2 = ci * g.cos2T[j] + si * g.sin2T[j];  // cos(thi - 2 thj)
  const double P = dx * s2 + dy * c2;
  const double Q = dx * c2 - dy * s2;
  PairTerms t;
  t.cn2 = D + 0.5 * Q * F / Sj - (A * C + D * E) * G / Sj;
  t.cn1 = 0.5 * D * F + C * G - t.cn2;
  t.ct2 = C + 0.5 * P * F / Sj + (A * D - C * E) * G / Sj;
  t.ct1 = 0.5 * C * F - D * G - t.ct2;
  return t;
}

// The x argument of the influence angle of the last pair that step 5 evaluates (control point
// NP on panel NP - 1): what a failure after the influence coefficients tests for the locale
// sentence, whether the coefficients were built or reused.
double LastPairAtanX(const Geometry& g) {
  const int i = g.NP, j = g.NP - 1;
  const double dx = g.mx[i] - g.X[j], dy = g.my[i] - g.Y[j];
  const double A = -dx * g.cosT[j] - dy * g.sinT[j];
  return dx * dx + dy * dy + A * g.S[j];
}

// Re-runs the influence terms in their written order up to the pair that fails, so that the
// failure and the arc-tangent trace are those of the first failing pair.
[[noreturn]] void DiagnoseRow(const Geometry& g, int i, AtanTrace& trace) {
  for (int j = 1; j <= g.NP; ++j) {
    if (j == i) continue;
    const PairTerms t = PairExact(g, i, j, trace);
    for (double v : {t.cn1, t.cn2, t.ct1, t.ct2}) ToSingle(v);
  }
  Raise(err::kOverflow);  // the fast row overflowed a single-precision entry
}

// One row of the system and tangential matrices for control point i. Returns false when a
// term failed (a control point on a node) or left the single-precision range.
bool BuildRow(const Geometry& g, int i, std::vector<double>& lnB, std::vector<double>& dxs,
              std::vector<double>& dys, std::vector<double>& Bs, float* an, float* at) {
  const int N = g.N, NP = g.NP;
  const double xi = g.mx[i], yi = g.my[i];
  for (int k = 1; k <= N; ++k) {
    const double dx = xi - g.X[k], dy = yi - g.Y[k];
    const double B = dx * dx + dy * dy;
    dxs[k] = dx;
    dys[k] = dy;
    Bs[k] = B;
    if (!(B > 0.0)) return false;  // a control point on a node
    lnB[k] = std::log(B);
  }
  const double ci = g.cosT[i], si = g.sinT[i];
  float prevCn2 = 0.0f, prevCt2 = 0.0f;
  for (int j = 1; j <= NP; ++j) {
    float cn1, cn2, ct1, ct2;
    if (j == i) {
      cn1 = -1.0f;
      cn2 = 1.0f;
      ct1 = static_cast<float>(kPi / 2.0);
      ct2 = static_cast<float>(kPi / 2.0);
    } else {
      const double dx = dxs[j], dy = dys[j], B = Bs[j];
      const double Sj = g.S[j];
      const double cj = g.cosT[j], sj = g.sinT[j];
      const double A = -dx * cj - dy * sj;
      const double C = si * cj - ci * sj;
      const double D = ci * cj + si * sj;
      const double E = dx * sj - dy * cj;
      // ln(1 + Sj(Sj + 2A)/B) is the log of the squared distance ratio of the panel's two ends.
      const double F = lnB[j + 1] - lnB[j];
      const double G = ArcTan2d(E * Sj, B + A * Sj);
      const double s2 = si * g.cos2T[j] - ci * g.sin2T[j];
      const double c2 = ci * g.cos2T[j] + si * g.sin2T[j];
      const double P = dx * s2 + dy * c2;
      const double Q = dx * c2 - dy * s2;
      const double invS = g.invS[j];
      const double dcn2 = D + (0.5 * Q * F - (A * C + D * E) * G) * invS;
      const double dct2 = C + (0.5 * P * F + (A * D - C * E) * G) * invS;
      // CN1 and CT1 subtract CN2 and CT2 before they are rounded to single precision. Taking
      // the rounded values instead moves a symmetric body's speeds about its leading edge
      // apart by more than the stagnation walk's 1e-6 (an ellipse of 41 points, a NACA 0012).
      cn2 = static_cast<float>(dcn2);
      cn1 = static_cast<float>(0.5 * D * F + C * G - dcn2);
      ct2 = static_cast<float>(dct2);
      ct1 = static_cast<float>(0.5 * C * F - D * G - dct2);
    }
    if (j == 1) {
      an[0] = cn1;
      at[0] = ct1;
    } else {
      an[j - 1] = cn1 + prevCn2;
      at[j - 1] = ct1 + prevCt2;
    }
    prevCn2 = cn2;
    prevCt2 = ct2;
  }
  an[N - 1] = prevCn2;
  at[N - 1] = prevCt2;
  for (int j = 0; j < N; ++j)
    if (!std::isfinite(an[j]) || !std::isfinite(at[j])) return false;
  return true;
}

typedef float V8 __attribute__((vector_size(32)));

// Row update of one elimination column: rows below k lose f times row k. Cloned for the
// vector units the machine has.
__attribute__((target_clones("arch=x86-64-v3", "default")))
void EliminateColumn(float* a, int N, int k) {
  const float* rk = a + static_cast<std::size_t>(k) * N;
  const float piv = rk[k];
  const int len = N - k - 1;
  const float* src = rk + k + 1;
  for (int i = k + 1; i < N; ++i) {
    float* ri = a + static_cast<std::size_t>(i) * N;
    const float f = ri[k] / piv;
    ri[k] = f;
    float* dst = ri + k + 1;
    if (f == 0.0f) continue;
    int j = 0;
    const V8 vf = {f, f, f, f, f, f, f, f};
    for (; j + 8 <= len; j += 8) {
      V8 d, s;
      std::memcpy(&d, dst + j, sizeof d);
      std::memcpy(&s, src + j, sizeof s);
      d -= vf * s;
      std::memcpy(dst + j, &d, sizeof d);
    }
    for (; j < len; ++j) dst[j] -= f * src[j];
  }
}

// LU factors with partial pivoting (the first of equal magnitudes wins), in place. Reports
// the bar value after each column.
void Factorise(std::vector<float>& a, int N, std::vector<int>& pivot, int& singularColumn,
               const std::function<void(int)>& afterColumn) {
  pivot.assign(N, 0);
  singularColumn = 0;
  for (int k = 0; k < N; ++k) {
    int p = k;
    float best = std::fabs(a[static_cast<std::size_t>(k) * N + k]);
    for (int i = k + 1; i < N; ++i) {
      const float v = std::fabs(a[static_cast<std::size_t>(i) * N + k]);
      if (v > best) {
        best = v;
        p = i;
      }
    }
    pivot[k] = p;
    if (p != k) {
      float* rk = a.data() + static_cast<std::size_t>(k) * N;
      float* rp = a.data() + static_cast<std::size_t>(p) * N;
      for (int j = 0; j < N; ++j) std::swap(rk[j], rp[j]);
    }
    if (best == 0.0f) {
      // A zero pivot column: the elimination divides 0 by 0 when rows remain below.
      if (k < N - 1) Raise(err::kOverflow);
      singularColumn = k + 1;
    } else {
      EliminateColumn(a.data(), N, k);
    }
    afterColumn(k + 1);
  }
  for (float v : a)
    if (!std::isfinite(v)) Raise(err::kOverflow);
}

// Applies the factors to one right-hand side and back-substitutes.
void SolveFactored(const std::vector<float>& a, int N, const std::vector<int>& pivot,
                   std::vector<float>& rhs, std::vector<float>& gamma) {
  // The rows' exchanges first: the stored factors sit where their rows ended up.
  for (int k = 0; k < N; ++k)
    if (pivot[k] != k) std::swap(rhs[k], rhs[pivot[k]]);
  for (int k = 0; k < N; ++k) {
    const float rk = rhs[k];
    for (int i = k + 1; i < N; ++i) {
      const float f = a[static_cast<std::size_t>(i) * N + k];
      rhs[i] = rhs[i] - f * rk;
    }
  }
  gamma.assign(N, 0.0f);
  for (int r = N - 1; r >= 0; --r) {
    const float* row = a.data() + static_cast<std::size_t>(r) * N;
    double sum = 0.0;
    for (int j = r + 1; j < N; ++j) sum += static_cast<double>(row[j]) * gamma[j];
    gamma[r] = ToSingle(DivC(static_cast<double>(rhs[r]) - sum, row[r]));
  }
}

}  // namespace

bool MachUsable(double machNumber) { return machNumber > 0.0 && machNumber < 1.0; }

Outcome MachRefusal() {
  return Refusal("CalcPanelMethod",
                 "Compressibility effects need a Mach number above 0 and below 1. "
                 "Enter a Mach number or turn compressibility effects off.");
}

PanelRun CalcPanelMethod(PanelState& p, const PanelOptions& o, Progress& progress,
                         PanelSolverCache* cache) {
  PanelRun run;
  const bool interactive = !o.BatchRun;
  AtanTrace trace;
  int bar = 0;
  try {
    // A Mach number of 0 (or sonic and beyond) has no compressibility correction.
    if (o.CompressibilityOn && !MachUsable(o.MachNumber)) {
      run.report = MachRefusal();
      return run;
    }

    // 1. Set-up.
    const int N = static_cast<int>(num::RoundHalfEven(p.BodyX(0)));
    const int NP = N - 1;
    if (NP < 1 || N > kTunnelMaxIndex) Raise(err::kSubscript);
    if (interactive) {
      progress.SetMax(3 * N);
      bar = 1;
      progress.SetValue(bar);
      progress.SetStatus("Setting up coordinates....");
    }

    // 2. Trailing-edge closing on the working pair.
    {
      Array<float>& X = p.BodyX;
      Array<float>& Y = p.BodyY;
      if (o.CloseTrailingEdge && (double(Y(N)) - Y(1) < double(Y(N - 1)) - Y(2))) {
        const double m1 = DivC(double(Y(1)) - Y(2), double(X(1)) - X(2));
        const double b1 = Y(1) - m1 * X(1);
        const double m2 = DivC(double(Y(N)) - Y(N - 1), double(X(N)) - X(N - 1));
        const double b2 = Y(N) - m2 * X(N);
        bool met = false;
        if (m1 - m2 != 0.0) {
          const double xi = DivC(b2 - b1, m1 - m2);
          if (xi > 0.95 && xi < 1.05) {
            X(1) = ToSingle(xi);
            Y(1) = ToSingle(b1 + m1 * xi);
            X(N) = X(1);
            Y(N) = Y(1);
            met = true;
          }
        }
        if (!met) {
          const double ym = (double(Y(1)) + Y(N)) / 2.0;
          Y(1) = ToSingle(ym);
          Y(N) = ToSingle(ym);
        }
        const double X1 = X(1);
        for (int i = 1; i <= N; ++i) {
          const double x = X(i);
          X(i) = ToSingle(DivC(x, 1.0 + DivC((X1 - 1.0) * x, X1)));
        }
      }
    }

    // 3. Angle.
    double alpha = o.AngleOfAttack * kPi / 180.0;
    if (o.EllipseBody && alpha == 0.0) {
      alpha = 0.05 * kPi / 180.0;
      run.AngleBoxText = num::General(0.05);
    }

    // 4. Panels.
    if (interactive) progress.SetStatus("Building panels....");
    Geometry g;
    g.N = N;
    g.NP = NP;
    g.X.assign(N + 2, 0.0);
    g.Y.assign(N + 2, 0.0);
    for (int k = 1; k <= N; ++k) {
      g.X[k] = p.BodyX(k);
      g.Y[k] = p.BodyY(k);
    }
    g.S.assign(N + 1, 0.0);
    g.invS.assign(N + 1, 0.0);
    g.cosT.assign(N + 1, 0.0);
    g.sinT.assign(N + 1, 0.0);
    g.cos2T.assign(N + 1, 0.0);
    g.sin2T.assign(N + 1, 0.0);
    g.theta.assign(N + 1, 0.0f);
    g.mx.assign(N + 1, 0.0);
    g.my.assign(N + 1, 0.0);
    std::vector<float> rhs(N, 0.0f);
    for (int i = 1; i <= NP; ++i) {
      p.PanelMidX(i) = (p.BodyX(i) + p.BodyX(i + 1)) / 2.0f;
      p.PanelMidY(i) = (p.BodyY(i) + p.BodyY(i + 1)) / 2.0f;
      p.PanelMidXRaw(i) = (p.BodyXRaw(i) + p.BodyXRaw(i + 1)) / 2.0f;
      p.PanelMidYRaw(i) = (p.BodyYRaw(i) + p.BodyYRaw(i + 1)) / 2.0f;
      g.mx[i] = p.PanelMidX(i);
      g.my[i] = p.PanelMidY(i);
      const float dx = p.BodyX(i + 1) - p.BodyX(i);
      const float dy = p.BodyY(i + 1) - p.BodyY(i);
      trace.Set(dx);
      const float S = ToSingle(std::sqrt(double(dx) * dx + double(dy) * dy));
      if (S == 0.0f) Raise(err::kDivisionByZero);
      g.S[i] = S;
      g.invS[i] = 1.0 / S;
      const float th = ArcTan2(dy, dx);
      g.theta[i] = th;
      const float c = std::cos(th), s = std::sin(th);
      g.cosT[i] = c;
      g.sinT[i] = s;
      g.cos2T[i] = double(c) * c - double(s) * s;
      g.sin2T[i] = 2.0 * double(s) * c;
      rhs[i - 1] = static_cast<float>(std::sin(double(th) - alpha));
      if (interactive) progress.SetValue(++bar);
      progress.DoEvents();
    }

    // The factors of an unchanged working body are reused.
    PanelSolverCache local;
    PanelSolverCache& c = cache ? *cache : local;
    bool reuse = c.valid && c.N == N;
    if (reuse) {
      for (int k = 1; k <= N && reuse; ++k)
        reuse = c.X[k - 1] == p.BodyX(k) && c.Y[k - 1] == p.BodyY(k);
    }

    // 5. Influence coefficients, assembled straight into the rows of AN and AT.
    if (!reuse) {
      c.valid = false;
      c.N = N;
      // Every entry is written below; resizing keeps the buffers of earlier calls.
      c.LU.resize(static_cast<std::size_t>(N) * N);
      c.AT.resize(static_cast<std::size_t>(NP) * N);
      std::vector<double> lnB(N + 2, 0.0), dxs(N + 2), dys(N + 2), Bs(N + 2);
      for (int i = 1; i <= NP; ++i) {
        float* an = c.LU.data() + static_cast<std::size_t>(i - 1) * N;
        float* at = c.AT.data() + static_cast<std::size_t>(i - 1) * N;
        if (!BuildRow(g, i, lnB, dxs, dys, Bs, an, at)) {
          // Rebuild the trace as the written order leaves it before this row.
          if (i == 1) {
            trace.Set(double(p.BodyX(N)) - p.BodyX(NP));
          } else {
            PairExact(g, i - 1, NP, trace);
          }
          DiagnoseRow(g, i, trace);
        }
      }
      // 7. Kutta row: gamma(1) + gamma(N) = 0.
      float* kutta = c.LU.data() + static_cast<std::size_t>(N - 1) * N;
      std::fill(kutta, kutta + N, 0.0f);
      kutta[0] = 1.0f;
      kutta[N - 1] = 1.0f;
    }
    if (NP >= 2) trace.Set(LastPairAtanX(g));

    // 6. Assembly (done above); its progress.
    if (interactive) progress.SetStatus("Building influence coefficients...");
    for (int i = 1; i <= NP; ++i) {
      if (interactive) progress.SetValue(++bar);
      progress.DoEvents();
    }

    // 8. Solution.
    if (interactive) {
      progress.SetCaption("Solving velocity matrix....");
      bar = 0;
      progress.SetValue(bar);
    }
    if (!reuse) {
      ++c.builds;
      Factorise(c.LU, N, c.pivot, c.singularColumn, [&](int k) {
        if (interactive) progress.SetValue(bar = k);
      });
      c.X.assign(N, 0.0f);
      c.Y.assign(N, 0.0f);
      for (int k = 1; k <= N; ++k) {
        c.X[k - 1] = p.BodyX(k);
        c.Y[k - 1] = p.BodyY(k);
      }
      c.valid = true;
    } else {
      ++c.reuses;
      if (interactive)
        for (int k = 1; k <= N; ++k) progress.SetValue(bar = k);
    }
    std::vector<float> gamma;
    SolveFactored(c.LU, N, c.pivot, rhs, gamma);
    for (int j = 1; j <= N; ++j) p.VortexStrength(j) = gamma[j - 1];

    // 9. Velocities, pressures and the stagnation panel.
    if (interactive) progress.SetStatus("Calculating velocities and pressures...");
    float vmin = 100.0f;
    bool equalSpeeds = false;
    for (int i = 1; i <= NP; ++i) {
      const float* at = c.AT.data() + static_cast<std::size_t>(i - 1) * N;
      double V = std::cos(double(g.theta[i]) - alpha);
      for (int j = 0; j < N; ++j) V += double(at[j]) * gamma[j];
      p.PanelCp(i) = ToSingle(1.0 - V * V);
      p.PanelVelocity(i) = ToSingle(std::fabs(V));
      // Compared with the double 1e-6: the nearest single lies just below it, and a difference
      // of exactly that single counts as equal speeds.
      const double dV = std::fabs(double(p.PanelVelocity(i)) - p.PanelVelocity(i - 1));
      if (p.BodyX(i) < 0.2f) {
        const float v = p.PanelVelocity(i);
        if (v < vmin || dV < 0.000001) {
          if (v < vmin) {
            vmin = v;
            p.StagnationPanel = static_cast<std::int16_t>(i);
          }
          if (dV < 0.000001 && !equalSpeeds) {
            p.StagnationPanel = static_cast<std::int16_t>(-(i - 1));
            equalSpeeds = true;
          }
        }
      }
      if (interactive) progress.SetValue(++bar);
      progress.DoEvents();
    }

    // 10. Compressibility: Prandtl-Glauert, floored at the critical pressure coefficient.
    if (o.CompressibilityOn) {
      const double M = o.MachNumber;
      const double cpStar =
          (2.0 / (1.4 * M * M)) * (std::pow((2.0 + 0.4 * M * M) / 2.4, 1.4 / 0.4) - 1.0);
      p.CriticalCp = ToSingle(cpStar);
      const double beta = Sqrt(1.0 - M * M);
      for (int i = 1; i <= NP; ++i) {
        float cp = ToSingle(p.PanelCp(i) / beta);
        if (cp < p.CriticalCp) cp = p.CriticalCp;
        p.PanelCp(i) = cp;
      }
    }

    // 11.
    p.CriticalVelocity = ToSingle(Sqrt(1.0 - p.CriticalCp));
    run.ProgressValue = bar;
  } catch (const QwError& e) {
    if (cache) cache->Invalidate();
    Outcome& r = run.report;
    r.status = OutcomeStatus::Failed;
    r.routine = "CalcPanelMethod";
    r.errorNumber = e.number();
    r.description = e.description();
    r.message =
        "There has been an error with the Virtual Wind Tunnel computations. Technically, the "
        "system says: " +
        ErrorText(e) +
        ". It is most likely a division by zero somewhere. Check to make sure the airfoil "
        "thickness is not zero. The Virtual Wind Tunnel can't deal with that.";
    if (trace.Suspicious())
      r.message +=
          " Also, if you're using a non-English version of Windows, you may experience a "
          "division by zero error; currently, the only fix is to change your Regional Settings "
          "on the Control Pannel to English(United States).";
    progress.ResetCancel();
  }
  return run;
}

}  // namespace qw
