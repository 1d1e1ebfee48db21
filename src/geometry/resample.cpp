#include "geometry/resample.h"

#include <cmath>

#include "common/numtext.h"
#include "common/qwerror.h"
#include "geometry/cubic.h"
#include "geometry/stations.h"

namespace qw {

namespace {

constexpr int kTable = 2000;  // highest index of every working table

ResampleStatus Failed(const QwError& e) {
  ResampleStatus st;
  st.outcome = Outcome::Failure(e.description(), e.number());
  return st;
}

ResampleStatus Made(int nop) {
  ResampleStatus st;
  st.nop = nop;
  return st;
}

// ------------------------------------------------------------ arc-length spline

// Solves P(s) = u on [lo, hi] by halving; at most 501 passes. A target the cubic does not
// reach on the span ends at the span's upper end.
double Bisect(const Cubic& P, double u, double lo, double hi) {
  double mid = (lo + hi) / 2.0;
  double e = 10.0;
  for (int passes = 1;; ++passes) {
    const double previous = mid;
    mid = (hi + lo) / 2.0;
    if (passes != 1 && mid != 0.0) e = 100.0 * std::fabs((mid - previous) / mid);
    const double fl = P(lo) - u;
    const double fm = P(mid) - u;
    if (fm * fl < 0.0) hi = mid;
    else if (fm * fl > 0.0) lo = mid;
    else e = 0.0;
    if (std::fabs(e) < 0.00001 || passes > 500) return mid;
  }
}

// First of the four consecutive points around bracket index g.
int StencilStart(int g, int n) {
  if (g < 3) return 1;
  if (g > n - 2) return n - 3;
  return g - 1;
}

class RSpline {
 public:
  RSpline(int n, int nop) : n_(n), nop_(nop) {}

  // One run over the contour copy in X/Y; writes the run's y of every output index into out.
  void Run(const Array<float>& u, Array<float>& out) {
    int m = 0;
    float least = 10000.0f;
    for (int j = 1; j <= n_; ++j)
      if (X[j] < least) { least = X[j]; m = j; }
    for (int j = 1; j <= n_; ++j) U[j] = j <= m ? X[j] : -X[j];
    A[1] = 0.0f;
    for (int j = 2; j <= n_; ++j) {
      const double du = static_cast<double>(U[j]) - U[j - 1];
      const double dy = static_cast<double>(Y[j]) - Y[j - 1];
      A[j] = ToSingle(A[j - 1] + std::sqrt(du * du + dy * dy));
    }
    for (int k = 1; k <= nop_; ++k) out[k] = Station(u[k]);
  }

  Array<float> X{0, kTable}, Y{0, kTable};

 private:
  float Station(float u) {
    // A point already at the station's unfolded abscissa gives its y as it is.
    for (int j = 1; j <= n_; ++j) {
      if (std::fabs(u - U[j]) <= 0.000001) return Y[j];
      if (U[j] < u) { g_ = j; break; }
    }
    double s[4], w[4];
    int j0 = StencilStart(g_, n_);
    for (int i = 0; i < 4; ++i) { s[i] = A[j0 + i]; w[i] = U[j0 + i]; }
    const float sigma = ToSingle(Bisect(CubicThrough(s, w), u, s[0], s[3]));

    for (int j = 1; j <= n_; ++j) {
      if (std::fabs(sigma - A[j]) < 0.000001) return Y[j];
      if (A[j] > sigma) { g_ = j; break; }
    }
    j0 = StencilStart(g_, n_);
    for (int i = 0; i < 4; ++i) { s[i] = A[j0 + i]; w[i] = Y[j0 + i]; }
    return ToSingle(CubicThrough(s, w)(sigma));
  }

  int n_, nop_;
  int g_ = 0;  // bracket index, carried from station to station and from run to run
  Array<float> U{0, kTable}, A{0, kTable};
};

template <class T>
ResampleStatus RSplineImpl(int n, const Array<T>& x, const Array<T>& y, int nop, int code,
                           Array<float>& xOut, Array<float>& yOut) {
  try {
    if (n > kTable || nop > kTable) Raise(err::kSubscript);
    if (nop == 1) Raise(err::kDivisionByZero);
    // An even count has no station at the leading edge, fewer than four points no stencil.
    if (nop < 3 || nop % 2 == 0 || n < 4 || code < 0 || code > 3) Raise(err::kInvalidCall);
    if (!xOut.InRange(0) || !xOut.InRange(nop) || !yOut.InRange(1) || !yOut.InRange(nop))
      Raise(err::kSubscript);

    const int h = (nop - 1) / 2;
    Array<float> S(0, kTable);
    ComputeChordStationsD(code, static_cast<double>(h), h, S);
    Array<float> xs(0, kTable), u(0, kTable);
    for (int k = 1; k <= h; ++k) xs[k] = S[h + 1 - k];
    xs[h + 1] = 0.0f;
    for (int i = 1; i <= h; ++i) xs[h + 1 + i] = S[i];
    for (int k = 1; k <= nop; ++k) u[k] = k <= h + 1 ? xs[k] : -xs[k];

    RSpline rs(n, nop);
    Array<float> forward(0, kTable), reverse(0, kTable);
    for (int j = 1; j <= n; ++j) { rs.X[j] = ToSingle(x[j]); rs.Y[j] = ToSingle(y[j]); }
    rs.Run(u, forward);
    for (int j = 1; j <= n; ++j) { rs.X[j] = ToSingle(x[n + 1 - j]); rs.Y[j] = ToSingle(y[n + 1 - j]); }
    rs.Run(u, reverse);

    // A contour with an infinite or undefined point is a failure, not a result.
    for (int k = 1; k <= nop; ++k) Finite(k > h ? forward[k] : reverse[nop + 1 - k]);
    // Each half comes from the run in which it lies past the turning point.
    xOut[0] = static_cast<float>(nop);
    for (int k = 1; k <= nop; ++k) {
      xOut[k] = xs[k];
      yOut[k] = k > h ? forward[k] : reverse[nop + 1 - k];
    }
    return Made(nop);
  } catch (const QwError& e) {
    return Failed(e);
  }
}

// ------------------------------------------------------------ surface spline

// Largest number of halvings on a nose curve. A station inside the curve's range meets the
// tolerance long before; one outside it never does and is reported instead of looping.
constexpr int kMaxHalvings = 200;

class Surface {
 public:
  Array<float> X{0, kTable}, Y{0, kTable};
  int m = 0;  // last index; index 0 is the leading edge
};

class AltSpline {
 public:
  AltSpline(bool altNose) : altNose_(altNose) {}

  // y of the surface at station s. The bracketing interval is remembered between stations and
  // between the two surfaces: a station that no interval brackets uses the one before.
  float At(const Surface& sf, float s) {
    for (int k = 1; k <= sf.m; ++k)
      if (sf.X[k - 1] < s && s <= sf.X[k]) { k0_ = k - 1; k1_ = k; break; }
    const auto& X = sf.X;
    const auto& Y = sf.Y;
    const int m = sf.m;
    if (k1_ <= 2) {
      const double y1 = Y[1], y2 = Y[2];
      const double mu = (y1 + y2) * 0.5;
      const bool nose = altNose_ ? std::fabs(mu) < std::fabs(y1) : std::fabs(mu) > std::fabs(y1);
      if (nose) {
        const double x1 = X[1], x2 = X[2];
        const double ratio = Div(y2, y1);
        const double b = Div(x2 - x1 * ratio * ratio, y2 - Div(y2 * y2, y1));
        const double a = Div(x1 - b * y1, y1 * y1);
        return Solve(a, b, s, y2);
      }
      if (k1_ == 2) return Line(sf, 1, 2, s);
      const double a = Div(X[1], static_cast<double>(Y[1]) * Y[1]);
      return Solve(a, 0.0, s, Y[1]);
    }
    if (k1_ < m - 2) return LocalCubic(sf, s);
    return Line(sf, k0_, k1_, s);
  }

 private:
  static float Line(const Surface& sf, int i0, int i1, double s) {
    const double x0 = sf.X[i0], y0 = sf.Y[i0];
    return ToSingle(y0 + Div(static_cast<double>(sf.Y[i1]) - y0, sf.X[i1] - x0) * (s - x0));
  }

  // x = a y^2 + b y through the origin, solved for y between 0 and yEnd.
  static float Solve(double a, double b, double s, double yEnd) {
    double near = 0.0, far = yEnd;
    for (int pass = 0; pass < kMaxHalvings; ++pass) {
      const double ym = near + (far - near) / 2.0;
      const double xm = a * ym * ym + b * ym;
      if (std::fabs(xm - s) < 0.000001) return ToSingle(ym);
      if (s > xm) near = ym;
      else far = ym;
    }
    Raise(err::kInvalidCall,
          "The chord station " + num::Format(s, "0.000000") + " lies outside the nose curve");
  }

  float LocalCubic(const Surface& sf, double s) const {
    const auto& X = sf.X;
    const auto& Y = sf.Y;
    const int a0 = k0_, a1 = k1_;
    auto x = [&](int i) { return static_cast<double>(X[i]); };
    auto y = [&](int i) { return static_cast<double>(Y[i]); };
    const double sl0 = 0.5 * (Div(y(a1) - y(a0 - 1), x(a1) - x(a0 - 1)) +
                              Div(y(a1 + 1) - y(a0 - 2), x(a1 + 1) - x(a0 - 2)));
    const double c0 = 2.0 * Div(y(a0 - 2) - 2.0 * y(a0) + y(a1 + 1) +
                                    sl0 * (2.0 * x(a0) - x(a0 - 2) - x(a1 + 1)),
                                (x(a0) - x(a0 - 2)) * (x(a0) - x(a0 - 2)) +
                                    (x(a1 + 1) - x(a0)) * (x(a1 + 1) - x(a0)));
    const double sl1 = 0.5 * (Div(y(a1 + 1) - y(a0), x(a1 + 1) - x(a0)) +
                              Div(y(a1 + 2) - y(a0 - 1), x(a1 + 2) - x(a0 - 1)));
    const double c1 = 2.0 * Div(y(a0 - 1) - 2.0 * y(a1) + y(a1 + 2) +
                                    sl1 * (2.0 * x(a1) - x(a0 - 1) - x(a1 + 2)),
                                (x(a1) - x(a0 - 1)) * (x(a1) - x(a0 - 1)) +
                                    (x(a1 + 2) - x(a1)) * (x(a1 + 2) - x(a1)));
    const double d = x(a1) - x(a0);
    const double A = x(a1) - s, B = s - x(a0);
    const double v = y(a0) * Div(A, d) + y(a1) * Div(B, d) + (c0 / 6.0) * (Div(A * A * A, d) - d * A) +
                     (c1 / 6.0) * (Div(B * B * B, d) - d * B);
    return ToSingle(v);
  }

  bool altNose_;
  int k0_ = 0, k1_ = 1;  // before any bracket: interval 1
};

}  // namespace

ResampleStatus ResampleRSpline(int n, const Array<float>& x, const Array<float>& y, int nop,
                               int pointDistribution, Array<float>& xOut, Array<float>& yOut) {
  return RSplineImpl(n, x, y, nop, pointDistribution, xOut, yOut);
}

ResampleStatus ResampleRSpline(int n, const Array<double>& x, const Array<double>& y, int nop,
                               int pointDistribution, Array<float>& xOut, Array<float>& yOut) {
  return RSplineImpl(n, x, y, nop, pointDistribution, xOut, yOut);
}

int SplinePointCount(const BoxNumber& nopBox) {
  const double w = num::IntPart(nopBox.Number());
  if (std::fabs(w) > 32767.0) Raise(err::kOverflow);
  return 2 * static_cast<int>(num::RoundHalfEven((w - 1.0) / 2.0)) + 1;
}

ResampleStatus ResampleAltSpline(int n, const Array<float>& x, const Array<float>& y, int nop,
                                 int pointDistribution, bool altNose, Array<float>& xOut,
                                 Array<float>& yOut) {
  try {
    if (nop == 1) Raise(err::kDivisionByZero);
    if (nop < 1 || nop > kTable) Raise(err::kSubscript);
    // An even count has no station at the leading edge.
    if (nop % 2 == 0 || pointDistribution < 0 || pointDistribution > 3) Raise(err::kInvalidCall);
    const int H = (nop - 1) / 2;
    const int count = nop;
    if (!xOut.InRange(0) || !xOut.InRange(count) || !yOut.InRange(1) || !yOut.InRange(count))
      Raise(err::kSubscript);

    Array<float> S(0, kTable);
    ComputeChordStationsD(pointDistribution, static_cast<double>(H), H, S);

    int le = 0;
    float least = 1000.0f;
    for (int i = 1; i <= n; ++i) {
      Finite(x[i]);  // an undefined point would pass through to the result
      Finite(y[i]);
      if (x[i] < least) { least = x[i]; le = i; }
    }
    if (le == 0) Raise(err::kSubscript);  // no point, or none in front of x = 1000

    Surface first, second;
    first.m = le - 1;
    for (int k = 0; k <= first.m; ++k) { first.X[k] = x[le - k]; first.Y[k] = y[le - k]; }
    second.m = n - le;
    for (int k = 0; k <= second.m; ++k) { second.X[k] = x[le + k]; second.Y[k] = y[le + k]; }

    AltSpline alt(altNose);
    Array<float> y1(0, kTable), y2(0, kTable);
    for (int i = 1; i <= H - 1; ++i) y1[i] = alt.At(first, S[i]);
    for (int i = 1; i <= H - 1; ++i) y2[i] = alt.At(second, S[i]);
    for (int i = 1; i <= H - 1; ++i) { Finite(y1[i]); Finite(y2[i]); }

    xOut[0] = static_cast<float>(count);
    xOut[1] = x[1];
    yOut[1] = y[1];
    for (int k = 2; k <= H; ++k) { xOut[k] = S[H + 1 - k]; yOut[k] = y1[H + 1 - k]; }
    xOut[H + 1] = 0.0f;
    yOut[H + 1] = 0.0f;
    for (int k = 1; k <= H - 1; ++k) { xOut[H + 1 + k] = S[k]; yOut[H + 1 + k] = y2[k]; }
    xOut[count] = x[n];
    yOut[count] = y[n];

    return Made(count);
  } catch (const QwError& e) {
    return Failed(e);
  }
}

}  // namespace qw
