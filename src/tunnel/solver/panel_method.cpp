#include "tunnel/solver/panel_method.h"

#include <cmath>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "tunnel/solver/tunnel_messages.h"
#include "common/constants.h"
#include "common/numtext.h"
#include "tunnel/solver/vector_elementary.h"

namespace qw {

namespace panel_internal {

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

// The work arrays of one row, padded to whole vectors of four.
struct RowWork {
  explicit RowWork(int N)
      : dx(N + 8), dy(N + 8), B(N + 8), lnB(N + 8), cn1(N + 8), cn2(N + 8), ct1(N + 8), ct2(N + 8) {}
  std::vector<double> dx, dy, B, lnB;  // per node: control point less node, squared distance
  std::vector<float> cn1, cn2, ct1, ct2;  // per panel
};

typedef float V8 __attribute__((vector_size(32)));


// The doubles of v rounded to single precision, stored at p.
template <typename D>
QW_VECTOR_INLINE void StoreSingles(float* p, D v) {
  typedef float F __attribute__((vector_size(sizeof(D) / 2)));
  const F f = __builtin_convertvector(v, F);
  std::memcpy(p, &f, sizeof f);
}

// One row of the system and tangential matrices for control point i, one vector of nodes or
// panels at a time (what the padding past N computes is never read). Returns false when a term
// failed (a control point on a node) or left the single-precision range.
template <typename D>
QW_VECTOR_INLINE bool BuildRowWith(const Geometry& g, int i, RowWork& w, float* an, float* at) {
  using vec::Load;
  constexpr int kLanes = sizeof(D) / sizeof(double);
  const int N = g.N, NP = g.NP;
  const D xi = vec::SplatAs<D>(g.mx[i]), yi = vec::SplatAs<D>(g.my[i]);
  for (int k = 1; k <= N; k += kLanes) {
    const D dx = xi - Load<D>(&g.X[k]), dy = yi - Load<D>(&g.Y[k]);
    const D B = dx * dx + dy * dy;
    vec::Store(&w.dx[k], dx);
    vec::Store(&w.dy[k], dy);
    vec::Store(&w.B[k], B);
    vec::Store(&w.lnB[k], vec::Log(B));
  }
  for (int k = 1; k <= N; ++k)
    if (!(w.B[k] > 0.0)) return false;  // a control point on a node

  const D ci = vec::SplatAs<D>(g.cosT[i]), si = vec::SplatAs<D>(g.sinT[i]);
  for (int j = 1; j <= NP; j += kLanes) {
    const D dx = Load<D>(&w.dx[j]), dy = Load<D>(&w.dy[j]), B = Load<D>(&w.B[j]);
    const D Sj = Load<D>(&g.S[j]), cj = Load<D>(&g.cosT[j]), sj = Load<D>(&g.sinT[j]);
    const D A = -dx * cj - dy * sj;
    const D C = si * cj - ci * sj;
    const D Dd = ci * cj + si * sj;
    const D E = dx * sj - dy * cj;
    // ln(1 + Sj(Sj + 2A)/B) is the log of the squared distance ratio of the panel's two ends.
    const D F = Load<D>(&w.lnB[j + 1]) - Load<D>(&w.lnB[j]);
    const D G = vec::ArcTan2(E * Sj, B + A * Sj);
    const D c2j = Load<D>(&g.cos2T[j]), s2j = Load<D>(&g.sin2T[j]);
    const D s2 = si * c2j - ci * s2j;  // sin(thi - 2 thj)
    const D c2 = ci * c2j + si * s2j;  // cos(thi - 2 thj)
    const D P = dx * s2 + dy * c2;
    const D Q = dx * c2 - dy * s2;
    const D invS = Load<D>(&g.invS[j]);
    const D dcn2 = Dd + (0.5 * Q * F - (A * C + Dd * E) * G) * invS;
    const D dct2 = C + (0.5 * P * F + (A * Dd - C * E) * G) * invS;
    // CN1 and CT1 subtract CN2 and CT2 before they are rounded to single precision. Taking
    // the rounded values instead moves a symmetric body's speeds about its leading edge
    // apart by more than the stagnation walk's 1e-6 (an ellipse of 41 points, a NACA 0012).
    StoreSingles(&w.cn2[j], dcn2);
    StoreSingles(&w.cn1[j], 0.5 * Dd * F + C * G - dcn2);
    StoreSingles(&w.ct2[j], dct2);
    StoreSingles(&w.ct1[j], 0.5 * C * F - Dd * G - dct2);
  }
  w.cn1[i] = -1.0f;
  w.cn2[i] = 1.0f;
  w.ct1[i] = static_cast<float>(kPi / 2.0);
  w.ct2[i] = static_cast<float>(kPi / 2.0);

  an[0] = w.cn1[1];
  at[0] = w.ct1[1];
  // Node j's coefficient joins panel j's first term and panel j - 1's second; v * 0 is a
  // not-a-number exactly when v is not finite, so one sum tells whether every entry is.
  V8 zero = {};
  int j = 2;
  for (; j + 8 <= NP + 1; j += 8) {
    const V8 n = vec::Load<V8>(&w.cn1[j]) + vec::Load<V8>(&w.cn2[j - 1]);
    const V8 t = vec::Load<V8>(&w.ct1[j]) + vec::Load<V8>(&w.ct2[j - 1]);
    vec::Store(an + j - 1, n);
    vec::Store(at + j - 1, t);
    zero += n * 0.0f + t * 0.0f;
  }
  for (; j <= NP; ++j) {
    an[j - 1] = w.cn1[j] + w.cn2[j - 1];
    at[j - 1] = w.ct1[j] + w.ct2[j - 1];
  }
  an[N - 1] = w.cn2[NP];
  at[N - 1] = w.ct2[NP];
  for (int k = 0; k < 8; ++k)
    if (zero[k] != 0.0f) return false;
  // The entries the vector loop did not add up: the first and those from j - 1 on.
  if (!std::isfinite(an[0]) || !std::isfinite(at[0])) return false;
  for (int k = j - 1; k < N; ++k)
    if (!std::isfinite(an[k]) || !std::isfinite(at[k])) return false;
  return true;
}

__attribute__((target_clones("arch=x86-64-v3", "default")))
bool BuildRow(const Geometry& g, int i, RowWork& w, float* an, float* at) {
  return BuildRowWith<vec::D4>(g, i, w, an, at);
}

__attribute__((target("arch=x86-64-v4")))
bool BuildRowWide(const Geometry& g, int i, RowWork& w, float* an, float* at) {
  return BuildRowWith<vec::D8>(g, i, w, an, at);
}

// The elimination in blocks of kBlock columns, ordered so that every entry receives the same
// single-precision updates, in the same order, as the column-by-column elimination: the
// results are those of that elimination to the bit, on every machine, while the bulk of the
// work (the trailing update) runs over small tiles that stay in the caches.
constexpr int kBlock = 64;

// dst[j] -= f src[j], j < len: row k's update of a row below it.
QW_VECTOR_INLINE void SubtractMultipleInline(float* dst, const float* src, float f, int len) {
  const V8 vf = {f, f, f, f, f, f, f, f};
  int j = 0;
  for (; j + 8 <= len; j += 8) vec::Store(dst + j, vec::Load<V8>(dst + j) - vf * vec::Load<V8>(src + j));
  for (; j < len; ++j) dst[j] -= f * src[j];
}

__attribute__((target_clones("arch=x86-64-v3", "default")))
void SubtractMultiple(float* dst, const float* src, float f, int len) {
  SubtractMultipleInline(dst, src, f, len);
}

// The row below k with the largest magnitude in column k (the first of equal ones).
int PivotRow(const float* a, std::size_t n, int N, int k) {
  int p = k;
  float best = std::fabs(a[k * n + k]);
  for (int i = k + 1; i < N; ++i) {
    const float v = std::fabs(a[i * n + k]);
    if (v > best) {
      best = v;
      p = i;
    }
  }
  return p;
}

// Column k of the block (pivot row in place): each row below takes its multiplier and loses
// that multiple of row k in the block's columns k + 1 .. ke - 1. Column k + 1 is then final
// in these rows, so its pivot is searched in the same pass when it is in the block; returns
// that row (k + 1 otherwise).
__attribute__((target_clones("arch=x86-64-v3", "default")))
int EliminateColumn(float* a, std::size_t n, int N, int k, int ke) {
  const float* rk = a + k * n;
  const float piv = rk[k];
  const int len = ke - k - 1;
  int p = k + 1;
  float best = -1.0f;
  for (int i = k + 1; i < N; ++i) {
    float* ri = a + i * n;
    const float f = ri[k] / piv;
    ri[k] = f;
    if (f != 0.0f) SubtractMultipleInline(ri + k + 1, rk + k + 1, f, len);
    if (len > 0) {
      const float v = std::fabs(ri[k + 1]);
      if (i == k + 1 || v > best) {
        best = v;
        p = i;
      }
    }
  }
  return p;
}

// The trailing rows and columns from r0 = kb + nb on lose the products of the block's
// multipliers L(i, m) and rows U(m, j), m = kb .. kb + nb - 1 in order, each product and each
// difference rounded to single precision as the column-by-column elimination rounds them.
// The block's rows are first packed into strips two vectors wide (U(m, j) of one strip
// contiguous over m, zero past the last column), so a tile of R rows by one strip keeps its
// partial results in registers over the block while its U stays in the first-level cache.

// c (R rows, ldc apart, one strip wide) -= l (R rows, ldl apart) times the packed strip u.
template <typename V, int R>
QW_VECTOR_INLINE void Tile(float* c, std::size_t ldc, const float* l, std::size_t ldl, const float* u, int nb) {
  constexpr int W = sizeof(V) / sizeof(float);
  V x[R][2];
#pragma GCC unroll 8
  for (int r = 0; r < R; ++r) {
    x[r][0] = vec::Load<V>(c + r * ldc);
    x[r][1] = vec::Load<V>(c + r * ldc + W);
  }
  for (int m = 0; m < nb; ++m) {
    const V u0 = vec::Load<V>(u + m * 2 * W), u1 = vec::Load<V>(u + m * 2 * W + W);
#pragma GCC unroll 8
    for (int r = 0; r < R; ++r) {
      const V b = l[r * ldl + m] - V{};  // the multiplier in every lane (x - 0 is x)
      x[r][0] -= b * u0;
      x[r][1] -= b * u1;
    }
  }
#pragma GCC unroll 8
  for (int r = 0; r < R; ++r) {
    vec::Store(c + r * ldc, x[r][0]);
    vec::Store(c + r * ldc + W, x[r][1]);
  }
}

// A tile of the last, narrower strip (w columns), through a buffer one strip wide.
template <typename V, int R>
QW_VECTOR_INLINE void NarrowTile(float* c, std::size_t ldc, const float* l, std::size_t ldl, const float* u,
                                 int nb, int w) {
  constexpr int SW = 2 * sizeof(V) / sizeof(float);
  float buf[R * SW] = {};
  for (int r = 0; r < R; ++r) std::memcpy(buf + r * SW, c + r * ldc, w * sizeof(float));
  Tile<V, R>(buf, SW, l, ldl, u, nb);
  for (int r = 0; r < R; ++r) std::memcpy(c + r * ldc, buf + r * SW, w * sizeof(float));
}

template <typename V, int R>
QW_VECTOR_INLINE void UpdateTrailingWith(float* a, int N, int kb, int nb, std::vector<float>& pack) {
  constexpr int SW = 2 * sizeof(V) / sizeof(float);
  const int r0 = kb + nb;
  const std::size_t n = static_cast<std::size_t>(N);
  const int strips = (N - r0 + SW - 1) / SW;
  pack.resize(static_cast<std::size_t>(strips) * nb * SW);
  for (int s = 0; s < strips; ++s) {
    const int j = r0 + s * SW, w = std::min(SW, N - j);
    for (int m = 0; m < nb; ++m) {
      float* dst = pack.data() + (static_cast<std::size_t>(s) * nb + m) * SW;
      std::memcpy(dst, a + (kb + m) * n + j, w * sizeof(float));
      std::fill(dst + w, dst + SW, 0.0f);
    }
  }
  for (int s = 0; s < strips; ++s) {
    const int j = r0 + s * SW, w = std::min(SW, N - j);
    const float* u = pack.data() + static_cast<std::size_t>(s) * nb * SW;
    int i = r0;
    if (w == SW) {
      for (; i + R <= N; i += R) Tile<V, R>(a + i * n + j, n, a + i * n + kb, n, u, nb);
      for (; i < N; ++i) Tile<V, 1>(a + i * n + j, n, a + i * n + kb, n, u, nb);
    } else {
      for (; i + R <= N; i += R) NarrowTile<V, R>(a + i * n + j, n, a + i * n + kb, n, u, nb, w);
      for (; i < N; ++i) NarrowTile<V, 1>(a + i * n + j, n, a + i * n + kb, n, u, nb, w);
    }
  }
}

typedef float V16 __attribute__((vector_size(64)));

// Eight-lane vectors, tiles of 4 rows by 16 columns (16 vector registers).
__attribute__((target_clones("arch=x86-64-v3", "default")))
void UpdateTrailing(float* a, int N, int kb, int nb, std::vector<float>& pack) {
  UpdateTrailingWith<V8, 4>(a, N, kb, nb, pack);
}

// Sixteen-lane vectors, tiles of 8 rows by 32 columns (32 vector registers).
__attribute__((target("arch=x86-64-v4")))
void UpdateTrailingWide(float* a, int N, int kb, int nb, std::vector<float>& pack) {
  UpdateTrailingWith<V16, 8>(a, N, kb, nb, pack);
}

std::atomic<bool> wideVectorsAllowed{true};

// Sixteen single or eight double lanes where the machine has them: the same bits as the narrower
// kernels, in less time.
bool WideVectors() {
  // The features of x86-64-v4 one by one (older compilers do not know the level's name); every
  // machine with these has the rest of the level.
  static const bool wide = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma") &&
                           __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2") &&
                           __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                           __builtin_cpu_supports("avx512cd") && __builtin_cpu_supports("avx512dq") &&
                           __builtin_cpu_supports("avx512vl");
  return wide && wideVectorsAllowed.load(std::memory_order_relaxed);
}

// LU factors with partial pivoting (the first of equal magnitudes wins), in place. Reports
// the bar value after each column.
void Factorise(std::vector<float>& A, int N, std::vector<int>& pivot, int& singularColumn,
               const std::function<void(int)>& afterColumn) {
  const bool wide = WideVectors();
  std::vector<float> pack;
  pivot.assign(N, 0);
  singularColumn = 0;
  float* a = A.data();
  const std::size_t n = static_cast<std::size_t>(N);
  for (int kb = 0; kb < N; kb += kBlock) {
    const int nb = std::min(kBlock, N - kb), ke = kb + nb;
    // The block's columns, eliminated one by one over all rows below the diagonal; the rows
    // are exchanged whole, so the updates still owed to the columns right of the block
    // travel with their multipliers.
    int p = PivotRow(a, n, N, kb);
    for (int k = kb; k < ke; ++k) {
      pivot[k] = p;
      if (p != k) std::swap_ranges(a + k * n, a + k * n + n, a + p * n);
      if (a[k * n + k] == 0.0f) {
        // A zero pivot column: the elimination divides 0 by 0 when rows remain below.
        if (k < N - 1) Raise(err::kOverflow);
        singularColumn = k + 1;
      } else {
        p = EliminateColumn(a, n, N, k, ke);
      }
      afterColumn(k + 1);
    }
    if (ke == N) break;
    // The block's rows to the right of it, in the order the columns reached them.
    for (int k = kb + 1; k < ke; ++k)
      for (int m = kb; m < k; ++m) {
        const float f = a[k * n + m];
        if (f != 0.0f) SubtractMultiple(a + k * n + ke, a + m * n + ke, f, N - ke);
      }
    if (wide)
      UpdateTrailingWide(a, N, kb, nb, pack);
    else
      UpdateTrailing(a, N, kb, nb, pack);
  }
  for (float v : A)
    if (!std::isfinite(v)) Raise(err::kOverflow);
}

typedef double V4d __attribute__((vector_size(32)));
typedef float V4f __attribute__((vector_size(16)));

// The sum of a[j] x[j], j < n, in double precision: four lanes of partial sums, so the loop
// vectorises; no fused multiply-add, so every machine gets the same sum.
__attribute__((target_clones("arch=x86-64-v3", "default")))
double Dot(const float* a, const double* x, int n) {
  V4d acc = {0.0, 0.0, 0.0, 0.0};
  int j = 0;
  for (; j + 4 <= n; j += 4) {
    V4f af;
    V4d xd;
    std::memcpy(&af, a + j, sizeof af);
    std::memcpy(&xd, x + j, sizeof xd);
    acc += __builtin_convertvector(af, V4d) * xd;
  }
  double s = (acc[0] + acc[1]) + (acc[2] + acc[3]);
  for (; j < n; ++j) s += double(a[j]) * x[j];
  return s;
}

// Solves with the factors for one right-hand side, in place, in double precision: the row
// exchanges, then forward substitution along the rows of the unit-lower factor and back
// substitution along the rows of the upper one.
void SolveFactored(const std::vector<float>& a, int N, const std::vector<int>& pivot,
                   std::vector<double>& x) {
  // The rows' exchanges first: the stored factors sit where their rows ended up.
  for (int k = 0; k < N; ++k)
    if (pivot[k] != k) std::swap(x[k], x[pivot[k]]);
  for (int i = 1; i < N; ++i) x[i] -= Dot(a.data() + static_cast<std::size_t>(i) * N, x.data(), i);
  for (int r = N - 1; r >= 0; --r) {
    const float* row = a.data() + static_cast<std::size_t>(r) * N;
    const double sum = Dot(row + r + 1, x.data() + r + 1, N - r - 1);
    x[r] = DivC(x[r] - sum, row[r]);
  }
}

// The unit solutions of a factorised body (see PanelSolverCache).
void SolveUnitAngles(PanelSolverCache& c, const Geometry& g) {
  const int N = g.N, NP = g.NP;
  c.gamma0.assign(N, 0.0);
  c.gamma90.assign(N, 0.0);
  for (int i = 1; i <= NP; ++i) {
    c.gamma0[i - 1] = g.sinT[i];    // sin(theta - 0)
    c.gamma90[i - 1] = -g.cosT[i];  // sin(theta - 90 degrees)
  }
  SolveFactored(c.LU, N, c.pivot, c.gamma0);
  SolveFactored(c.LU, N, c.pivot, c.gamma90);
  c.V0.assign(NP, 0.0);
  c.V90.assign(NP, 0.0);
  for (int i = 1; i <= NP; ++i) {
    const float* at = c.AT.data() + static_cast<std::size_t>(i - 1) * N;
    c.V0[i - 1] = g.cosT[i] + Dot(at, c.gamma0.data(), N);
    c.V90[i - 1] = g.sinT[i] + Dot(at, c.gamma90.data(), N);
  }
  c.unitReady = true;
}

}  // namespace

namespace panel_internal {
void Factorise(std::vector<float>& a, int N, std::vector<int>& pivot, int& singularColumn) {
  qw::Factorise(a, N, pivot, singularColumn, [](int) {});
}
void AllowWideVectors(bool allowed) { wideVectorsAllowed = allowed; }
bool WideVectorsInUse() { return WideVectors(); }
}  // namespace panel_internal

bool MachUsable(double machNumber) { return machNumber > 0.0 && machNumber < 1.0; }

Outcome MachRefusal() {
  return Refusal("CalcPanelMethod",
                 "Compressibility effects need a Mach number above 0 and below 1. "
                 "Enter a Mach number or turn compressibility effects off.");
}

namespace {

// The progress window's side of one run: texts and the bar only when interactive, events let
// through either way.
struct RunProgress {
  Progress& progress;
  bool interactive;
  int bar = 0;

  void Status(const char* text) {
    if (interactive) progress.SetStatus(text);
  }
  // One more unit done, then pending events.
  void Step() {
    if (interactive) progress.SetValue(++bar);
    progress.DoEvents();
  }
};

// N from the body's count slot, within the arrays.
int BodyNodeCount(const PanelState& p) {
  const int N = static_cast<int>(num::RoundHalfEven(p.BodyX(0)));
  if (N - 1 < 1 || N > kTunnelMaxIndex) Raise(err::kSubscript);
  return N;
}

// Where the surfaces converge, both trailing-edge nodes move to where the last panels' lines
// meet (or to their mean height when that is not near x = 1), then x is rescaled so that the
// edge lies at exactly 1. The raw pair is never touched.
void CloseTrailingEdge(PanelState& p, int N) {
  Array<float>& X = p.BodyX;
  Array<float>& Y = p.BodyY;
  if (!(double(Y(N)) - Y(1) < double(Y(N - 1)) - Y(2))) return;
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

// The angle in radians; an ellipse at exactly 0 degrees is analysed at 0.05 (its angle box
// shows that, the setting keeps 0).
double AnalysisAngle(const PanelOptions& o, PanelRun& run) {
  double alpha = o.AngleOfAttack * kPi / 180.0;
  if (o.EllipseBody && alpha == 0.0) {
    alpha = 0.05 * kPi / 180.0;
    run.AngleBoxText = num::General(0.05);
  }
  return alpha;
}

// The midpoints of both bodies into the state, and the working body's nodes, control points
// and panel lengths and angles into the geometry (padded to whole vectors past node N).
Geometry BuildPanels(PanelState& p, int N, AtanTrace& trace, RunProgress& rp) {
  const int NP = N - 1;
  Geometry g;
  g.N = N;
  g.NP = NP;
  for (auto* v : {&g.X, &g.Y, &g.S, &g.invS, &g.cosT, &g.sinT, &g.cos2T, &g.sin2T, &g.mx, &g.my})
    v->assign(N + 8, 0.0);
  for (int k = 1; k <= N; ++k) {
    g.X[k] = p.BodyX(k);
    g.Y[k] = p.BodyY(k);
  }
  for (int i = 1; i <= NP; ++i) {
    p.PanelMidX(i) = (p.BodyX(i) + p.BodyX(i + 1)) / 2.0f;
    p.PanelMidY(i) = (p.BodyY(i) + p.BodyY(i + 1)) / 2.0f;
    p.PanelMidXRaw(i) = (p.BodyXRaw(i) + p.BodyXRaw(i + 1)) / 2.0f;
    p.PanelMidYRaw(i) = (p.BodyYRaw(i) + p.BodyYRaw(i + 1)) / 2.0f;
    // The control points are the single-precision midpoints. Length, cosine and sine of
    // the panel are formed in double precision from its single-precision nodes (dx/S and
    // dy/S keep a mirrored panel's exactly mirrored). Midpoints in double precision move the
    // control points near a cusp onto the far side of the opposite panel, where the
    // influence angle's range turns it by 2 pi: a cusped Joukowsky section of 201 points
    // then loses half its lift.
    g.mx[i] = p.PanelMidX(i);
    g.my[i] = p.PanelMidY(i);
    const double dx = g.X[i + 1] - g.X[i];
    const double dy = g.Y[i + 1] - g.Y[i];
    trace.Set(dx);
    const double S = std::sqrt(dx * dx + dy * dy);
    if (S == 0.0) Raise(err::kDivisionByZero);
    g.S[i] = S;
    g.invS[i] = 1.0 / S;
    const double c = dx / S, s = dy / S;
    g.cosT[i] = c;
    g.sinT[i] = s;
    g.cos2T[i] = c * c - s * s;
    g.sin2T[i] = 2.0 * s * c;
    rp.Step();
  }
  return g;
}

// Whether the cache holds the factors of exactly this working body.
bool CacheFits(const PanelSolverCache& c, const PanelState& p, int N) {
  if (!c.valid || c.N != N) return false;
  for (int k = 1; k <= N; ++k)
    if (c.X[k - 1] != p.BodyX(k) || c.Y[k - 1] != p.BodyY(k)) return false;
  return true;
}

// The influence coefficients, assembled straight into the rows of AN (the cache's LU) and AT,
// and the Kutta row gamma(1) + gamma(N) = 0. A row that fails is run again term by term in
// the written order, so that the failure and the arc-tangent trace are those of the first
// failing pair.
void BuildSystem(const Geometry& g, PanelSolverCache& c, const PanelState& p, AtanTrace& trace) {
  const int N = g.N, NP = g.NP;
  // Every entry is written below; resizing keeps the buffers of earlier calls.
  c.LU.resize(static_cast<std::size_t>(N) * N);
  c.AT.resize(static_cast<std::size_t>(NP) * N);
  RowWork work(N);
  const bool wide = WideVectors();
  for (int i = 1; i <= NP; ++i) {
    float* an = c.LU.data() + static_cast<std::size_t>(i - 1) * N;
    float* at = c.AT.data() + static_cast<std::size_t>(i - 1) * N;
    if (!(wide ? BuildRowWide(g, i, work, an, at) : BuildRow(g, i, work, an, at))) {
      // The trace as the written order leaves it before this row.
      if (i == 1) {
        trace.Set(double(p.BodyX(N)) - p.BodyX(NP));
      } else {
        PairExact(g, i - 1, NP, trace);
      }
      DiagnoseRow(g, i, trace);
    }
  }
  float* kutta = c.LU.data() + static_cast<std::size_t>(N - 1) * N;
  std::fill(kutta, kutta + N, 0.0f);
  kutta[0] = 1.0f;
  kutta[N - 1] = 1.0f;
}

// Factorises the system built for the working body and records that body as the factors'.
void FactoriseSystem(PanelSolverCache& c, const PanelState& p, int N, RunProgress& rp) {
  ++c.builds;
  c.unitReady = false;
  Factorise(c.LU, N, c.pivot, c.singularColumn, [&](int k) {
    if (rp.interactive) rp.progress.SetValue(rp.bar = k);
  });
  c.X.assign(N, 0.0f);
  c.Y.assign(N, 0.0f);
  for (int k = 1; k <= N; ++k) {
    c.X[k - 1] = p.BodyX(k);
    c.Y[k - 1] = p.BodyY(k);
  }
  c.valid = true;
}

// Surface speeds and pressures, and the stagnation panel found by walking the panels ahead of
// 20 % chord for the slowest (or the first pair of equal speeds).
void SetSpeedsAndStagnation(PanelState& p, const std::vector<double>& speed, int NP, RunProgress& rp) {
  float vmin = 100.0f;
  bool equalSpeeds = false;
  for (int i = 1; i <= NP; ++i) {
    const double V = speed[i];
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
    rp.Step();
  }
}

// Prandtl-Glauert, floored at the critical pressure coefficient of the Mach number.
void CorrectForCompressibility(PanelState& p, double M, int NP) {
  const double cpStar = (2.0 / (1.4 * M * M)) * (std::pow((2.0 + 0.4 * M * M) / 2.4, 1.4 / 0.4) - 1.0);
  p.CriticalCp = ToSingle(cpStar);
  const double beta = Sqrt(1.0 - M * M);
  for (int i = 1; i <= NP; ++i) {
    float cp = ToSingle(p.PanelCp(i) / beta);
    if (cp < p.CriticalCp) cp = p.CriticalCp;
    p.PanelCp(i) = cp;
  }
}

Outcome FailureReport(const QwError& e, const AtanTrace& trace) {
  Outcome r;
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
  if (trace.Suspicious()) r.message += tunnel::kNumberFormatAdvice;
  return r;
}

}  // namespace

PanelRun CalcPanelMethod(PanelState& p, const PanelOptions& o, Progress& progress,
                         PanelSolverCache* cache) {
  PanelRun run;
  RunProgress rp{progress, !o.BatchRun};
  AtanTrace trace;
  try {
    // A Mach number of 0 (or sonic and beyond) has no compressibility correction.
    if (o.CompressibilityOn && !MachUsable(o.MachNumber)) {
      run.report = MachRefusal();
      return run;
    }
    const int N = BodyNodeCount(p);
    const int NP = N - 1;
    if (rp.interactive) {
      progress.SetMax(3 * N);
      rp.bar = 1;
      progress.SetValue(rp.bar);
    }
    rp.Status("Setting up coordinates....");
    if (o.CloseTrailingEdge) CloseTrailingEdge(p, N);
    const double alpha = AnalysisAngle(o, run);

    rp.Status("Building panels....");
    const Geometry g = BuildPanels(p, N, trace, rp);

    // The factors of an unchanged working body are reused.
    PanelSolverCache local;
    PanelSolverCache& c = cache ? *cache : local;
    const bool reuse = CacheFits(c, p, N);
    if (!reuse) {
      c.valid = false;
      c.N = N;
      BuildSystem(g, c, p, trace);
    }
    // The x argument of the last pair's influence angle, whether the system was built or reused.
    if (NP >= 2) trace.Set(LastPairAtanX(g));
    rp.Status("Building influence coefficients...");
    for (int i = 1; i <= NP; ++i) rp.Step();

    if (rp.interactive) {
      progress.SetCaption("Solving velocity matrix....");
      progress.SetValue(rp.bar = 0);
    }
    if (!reuse) {
      FactoriseSystem(c, p, N, rp);
    } else {
      ++c.reuses;
      if (rp.interactive)
        for (int k = 1; k <= N; ++k) progress.SetValue(rp.bar = k);
    }
    // Strengths and surface speeds by superposition: the flow is linear in the right-hand
    // side sin(theta - alpha) = cos(alpha) sin(theta) - sin(alpha) cos(theta), so each angle
    // combines the solutions of 0 and 90 degrees, made once per body. A body gives the same
    // results at an angle whether it is new or reused.
    if (!c.unitReady) SolveUnitAngles(c, g);
    const double cosA = std::cos(alpha), sinA = std::sin(alpha);
    std::vector<float> gamma(N);
    std::vector<double> speed(NP + 1);
    for (int j = 0; j < N; ++j) gamma[j] = ToSingle(cosA * c.gamma0[j] + sinA * c.gamma90[j]);
    for (int i = 1; i <= NP; ++i) speed[i] = cosA * c.V0[i - 1] + sinA * c.V90[i - 1];
    for (int j = 1; j <= N; ++j) p.VortexStrength(j) = gamma[j - 1];

    rp.Status("Calculating velocities and pressures...");
    SetSpeedsAndStagnation(p, speed, NP, rp);
    if (o.CompressibilityOn) CorrectForCompressibility(p, o.MachNumber, NP);
    p.CriticalVelocity = ToSingle(Sqrt(1.0 - p.CriticalCp));
    run.ProgressValue = rp.bar;
  } catch (const QwError& e) {
    if (cache) cache->Invalidate();
    run.report = FailureReport(e, trace);
    progress.ResetCancel();
  }
  return run;
}

namespace panel_internal {
void BuildSystemOf(PanelState& p, PanelSolverCache& c) {
  NullProgress np;
  RunProgress rp{np, false};
  AtanTrace trace;
  const Geometry g = BuildPanels(p, BodyNodeCount(p), trace, rp);
  c.valid = false;
  c.N = g.N;
  BuildSystem(g, c, p, trace);
}
}  // namespace panel_internal

}  // namespace qw
