#include "tunnel/solver/panel_method.h"

#include <cmath>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <utility>
#include <vector>

#include <sys/mman.h>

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
// results are those of that elimination to the bit, on every machine. An entry (i, j) loses
// L(i, m) U(m, j) for m = 0 .. min(i, j) - 1 in increasing m, each product and each difference
// rounded; any schedule that keeps that order per entry, and searches each pivot column only
// once it has all its updates, gives the same factors. Nearly all the work then runs in small
// tiles that keep their partial results in registers:
// - the block's columns (the panel) are copied into a column-major buffer and factorised by
//   halves: the left half, then the right half's rows of U within the panel, then the right
//   half's rows below lose the left half's products in tiles, then the right half; eight
//   columns or fewer are eliminated column by column, one vector of rows at a time;
// - the block's rows right of the block (U) are solved in chunks of whole vectors;
// - the trailing rows and columns lose the block's products in tiles.
// Where the column-by-column elimination skips a row whose multiplier is 0 (inside the block
// and for the block's rows), these do too, so even the signs of zeros agree.
constexpr int kBlock = 64;
constexpr int kLeaf = 8;

typedef float V16 __attribute__((vector_size(64)));

template <typename V>
struct IntOf {
  typedef int type __attribute__((vector_size(sizeof(V))));
};

// The block's columns kb .. kb + width - 1, rows kb .. N - 1, column-major: column c of the
// block at t + c ld, row kb + r at offset r. Past `rows` each column has room for three vectors
// of padding, zero at the start: updates run over whole vectors and the padding takes what
// they compute there (nothing reads it back).
struct Panel {
  float* t;
  std::size_t ld;
  int rows;    // N - kb
  int width;   // the block's columns
  int kb;      // the block's first column in the matrix
  int N;
  std::vector<int>* pivot;
  int* singularColumn;
  const std::function<void(int)>* afterColumn;
  bool* failed;  // a zero pivot column with rows below it
  float* col(int c) const { return t + static_cast<std::size_t>(c) * ld; }
};

// The first row from k on whose magnitude in column `col` is the largest (later rows replace
// the choice only when strictly larger, so a not-a-number never does). Each lane keeps the
// first of its own largest; the first of the lanes' largest is then the column's.
template <typename V>
QW_VECTOR_INLINE int PanelPivot(const float* col, int k, int rows) {
  typedef typename IntOf<V>::type VI;
  constexpr int W = sizeof(V) / sizeof(float);
  const float first = std::fabs(col[k]);
  if (!(first == first)) return k;
  V best = first - V{};
  VI at = k - VI{};
  VI lane;
  for (int l = 0; l < W; ++l) lane[l] = l;
  int i = k + 1;
  for (; i + W <= rows; i += W) {
    V v = vec::Load<V>(col + i);
    v = v < 0.0f ? -v : v;
    const auto larger = v > best;
    best = larger ? v : best;
    at = larger ? (i + lane) : at;
  }
  float m = first;
  int p = k;
  for (int l = 0; l < W; ++l)
    if (best[l] > m || (best[l] == m && at[l] < p)) {
      m = best[l];
      p = at[l];
    }
  for (; i < rows; ++i) {
    const float v = std::fabs(col[i]);
    if (v > m) {
      m = v;
      p = i;
    }
  }
  return p;
}

// Columns c0 .. c1 - 1 of the panel, eliminated column by column over all rows below.
template <typename V>
QW_VECTOR_INLINE void PanelLeaf(const Panel& P, int c0, int c1) {
  constexpr int W = sizeof(V) / sizeof(float);
  for (int k = c0; k < c1; ++k) {
    float* ck = P.col(k);
    const int p = PanelPivot<V>(ck, k, P.rows);
    const int gk = P.kb + k;
    (*P.pivot)[gk] = P.kb + p;
    if (p != k)
      for (int c = 0; c < P.width; ++c) std::swap(P.col(c)[k], P.col(c)[p]);
    const float piv = ck[k];
    if (piv == 0.0f) {
      // A zero pivot column: the elimination divides 0 by 0 when rows remain below.
      if (gk < P.N - 1) {
        *P.failed = true;
        return;
      }
      *P.singularColumn = gk + 1;
    } else {
      const V vp = piv - V{};
      for (int i = k + 1; i < P.rows; i += W) vec::Store(ck + i, vec::Load<V>(ck + i) / vp);
      for (int c = k + 1; c < c1; ++c) {
        float* cc = P.col(c);
        const V u = cc[k] - V{};
        for (int i = k + 1; i < P.rows; i += W) {
          const V f = vec::Load<V>(ck + i), x = vec::Load<V>(cc + i);
          vec::Store(cc + i, f != 0.0f ? x - f * u : x);
        }
      }
    }
    (*P.afterColumn)(gk + 1);
  }
}

// Columns c .. c + R - 1, rows r .. r + S W - 1 of the panel lose the products of columns
// m0 .. m0 + depth - 1 (their multipliers in those rows, their U in rows m0 ..), in order;
// a row whose multiplier is 0 is left as it is.
template <typename V, int R, int S>
QW_VECTOR_INLINE void PanelTile(const Panel& P, int c, int r, int m0, int depth) {
  constexpr int W = sizeof(V) / sizeof(float);
  V x[R][S];
#pragma GCC unroll 8
  for (int q = 0; q < R; ++q)
#pragma GCC unroll 4
    for (int v = 0; v < S; ++v) x[q][v] = vec::Load<V>(P.col(c + q) + r + v * W);
  for (int m = m0; m < m0 + depth; ++m) {
    const float* lm = P.col(m) + r;
    V f[S];
#pragma GCC unroll 4
    for (int v = 0; v < S; ++v) f[v] = vec::Load<V>(lm + v * W);
#pragma GCC unroll 8
    for (int q = 0; q < R; ++q) {
      const V u = P.col(c + q)[m] - V{};
#pragma GCC unroll 4
      for (int v = 0; v < S; ++v) x[q][v] = f[v] != 0.0f ? x[q][v] - f[v] * u : x[q][v];
    }
  }
#pragma GCC unroll 8
  for (int q = 0; q < R; ++q)
#pragma GCC unroll 4
    for (int v = 0; v < S; ++v) vec::Store(P.col(c + q) + r + v * W, x[q][v]);
}


// The rows c0 + 1 .. h - 1 of the columns h .. c1 - 1 (U, right of the left half): row k loses
// L(k, m) U(m, c) for m = c0 .. k - 1 in order, skipping a zero multiplier. At most half a
// block square: copied into rows of one buffer, solved a row of vectors at a time, and back.
template <typename V>
QW_VECTOR_INLINE void PanelSolveRows(const Panel& P, int c0, int h, int c1) {
  constexpr int W = sizeof(V) / sizeof(float), S = kBlock / 2, NV = S / W;
  static_assert(S % W == 0, "half a block holds whole vectors");
  float u[S * S] = {};
  const int rows = h - c0, cols = c1 - h;
  for (int c = 0; c < cols; ++c)
    for (int k = 0; k < rows; ++k) u[k * S + c] = P.col(h + c)[c0 + k];
  for (int k = 1; k < rows; ++k) {
    V x[NV];
#pragma GCC unroll 8
    for (int v = 0; v < NV; ++v) x[v] = vec::Load<V>(u + k * S + v * W);
    for (int m = 0; m < k; ++m) {
      const float f = P.col(c0 + m)[c0 + k];
      if (f == 0.0f) continue;
      const V vf = f - V{};
#pragma GCC unroll 8
      for (int v = 0; v < NV; ++v) x[v] -= vf * vec::Load<V>(u + m * S + v * W);
    }
#pragma GCC unroll 8
    for (int v = 0; v < NV; ++v) vec::Store(u + k * S + v * W, x[v]);
  }
  for (int c = 0; c < cols; ++c)
    for (int k = 1; k < rows; ++k) P.col(h + c)[c0 + k] = u[k * S + c];
}

// Columns c0 .. c1 - 1 of the panel, by halves (see kBlock). `self` is the caller's own
// instance, so the halves run the same vector width.
template <typename V, int R, int S, void (*self)(const Panel&, int, int)>
QW_VECTOR_INLINE void PanelFactorWith(const Panel& P, int c0, int c1) {
  constexpr int W = sizeof(V) / sizeof(float);
  if (c1 - c0 <= kLeaf) {
    PanelLeaf<V>(P, c0, c1);
    return;
  }
  const int h = c0 + (c1 - c0 + 1) / 2;
  self(P, c0, h);
  if (*P.failed) return;
  PanelSolveRows<V>(P, c0, h, c1);
  // The right half's rows below lose the left half's products.
  for (int r = h; r < P.rows; r += S * W) {
    int c = h;
    for (; c + R <= c1; c += R) PanelTile<V, R, S>(P, c, r, c0, h - c0);
    for (; c < c1; ++c) PanelTile<V, 1, S>(P, c, r, c0, h - c0);
  }
  self(P, h, c1);
}

// The trailing rows and columns from r0 = kb + nb on lose the products of the block's
// multipliers L(i, m) and rows U(m, j), m = kb .. kb + nb - 1 in order. The block's rows are
// first packed into strips of S vectors (U(m, j) of one strip contiguous over m, zero past the
// last column), so a tile of R rows by one strip keeps its partial results in registers over
// the block while its U stays in the first-level cache. Each multiplier is broadcast once per
// tile row and serves the S vectors of its row: the wider the strip, the fewer broadcasts
// share the arithmetic units with the products.

// c (R rows, ldc apart, one strip wide) -= l (R rows, ldl apart) times the packed strip u; with
// skipZero a row whose multiplier is 0 is left as it is for that product.
template <typename V, int R, int S, bool skipZero = false>
QW_VECTOR_INLINE void Tile(float* c, std::size_t ldc, const float* l, std::size_t ldl, const float* u, int nb) {
  constexpr int W = sizeof(V) / sizeof(float);
  V x[R][S];
#pragma GCC unroll 8
  for (int r = 0; r < R; ++r)
#pragma GCC unroll 4
    for (int v = 0; v < S; ++v) x[r][v] = vec::Load<V>(c + r * ldc + v * W);
  for (int m = 0; m < nb; ++m) {
    V um[S];
#pragma GCC unroll 4
    for (int v = 0; v < S; ++v) um[v] = vec::Load<V>(u + (m * S + v) * W);
#pragma GCC unroll 8
    for (int r = 0; r < R; ++r) {
      const V b = l[r * ldl + m] - V{};  // the multiplier in every lane (x - 0 is x)
      if constexpr (skipZero) {
        const auto keep = b != 0.0f;
#pragma GCC unroll 4
        for (int v = 0; v < S; ++v) x[r][v] = keep ? x[r][v] - b * um[v] : x[r][v];
      } else {
#pragma GCC unroll 4
        for (int v = 0; v < S; ++v) x[r][v] -= b * um[v];
      }
    }
  }
#pragma GCC unroll 8
  for (int r = 0; r < R; ++r)
#pragma GCC unroll 4
    for (int v = 0; v < S; ++v) vec::Store(c + r * ldc + v * W, x[r][v]);
}

// A tile of the last, narrower strip (w columns), through a buffer one strip wide.
template <typename V, int R, int S>
QW_VECTOR_INLINE void NarrowTile(float* c, std::size_t ldc, const float* l, std::size_t ldl, const float* u,
                                 int nb, int w) {
  constexpr int SW = S * sizeof(V) / sizeof(float);
  float buf[R * SW] = {};
  for (int r = 0; r < R; ++r) std::memcpy(buf + r * SW, c + r * ldc, w * sizeof(float));
  Tile<V, R, S>(buf, SW, l, ldl, u, nb);
  for (int r = 0; r < R; ++r) std::memcpy(c + r * ldc, buf + r * SW, w * sizeof(float));
}

// The block's rows right of the block, packed into strips (see above) and solved there: row
// k = kb + 1 .. ke - 1 loses f U(m, j) for the rows m = kb .. k - 1 above it in order (U(m, j)
// final by then), skipping a zero multiplier: the products of rows in earlier groups of eight
// in tiles, those within the group row by row, G strips at a time, so G S chains of
// subtractions interleave while their rows stay in the first-level cache. The solved rows go
// back into the matrix.

// Rows k0 + 1 .. k1 - 1 of the block (k1 - k0 <= kLeaf) against the rows above them from k0.
template <typename V, int S, int G>
QW_VECTOR_INLINE void SolveStrips(const float* a, std::size_t n, int kb, int nb, float* u, int k0, int k1) {
  constexpr int W = sizeof(V) / sizeof(float), SW = S * W;
  const std::size_t stride = static_cast<std::size_t>(nb) * SW;
  for (int k = k0 + 1; k < k1; ++k) {
    V x[G][S];
#pragma GCC unroll 8
    for (int g = 0; g < G; ++g)
#pragma GCC unroll 4
      for (int v = 0; v < S; ++v) x[g][v] = vec::Load<V>(u + g * stride + k * SW + v * W);
    const float* lk = a + (kb + k) * n + kb;
    for (int m = k0; m < k; ++m) {
      const float f = lk[m];
      if (f == 0.0f) continue;
      const V vf = f - V{};
#pragma GCC unroll 8
      for (int g = 0; g < G; ++g)
#pragma GCC unroll 4
        for (int v = 0; v < S; ++v) x[g][v] -= vf * vec::Load<V>(u + g * stride + m * SW + v * W);
    }
#pragma GCC unroll 8
    for (int g = 0; g < G; ++g)
#pragma GCC unroll 4
      for (int v = 0; v < S; ++v) vec::Store(u + g * stride + k * SW + v * W, x[g][v]);
  }
}

// The block's rows in G strips from u, eight at a time: they lose the products of all the rows
// above them in tiles (depth a multiple of eight), then those of their own rows.
template <typename V, int S, int G>
QW_VECTOR_INLINE void SolveRows(const float* a, std::size_t n, int kb, int nb, float* u) {
  constexpr int SW = S * sizeof(V) / sizeof(float);
  const std::size_t stride = static_cast<std::size_t>(nb) * SW;
  const float* l = a + static_cast<std::size_t>(kb) * n + kb;
  for (int k0 = 0; k0 < nb; k0 += kLeaf) {
    const int k1 = std::min(nb, k0 + kLeaf);
    if (k0 > 0)
      for (int g = 0; g < G; ++g) {
        float* us = u + g * stride;
        int k = k0;
        for (; k + 4 <= k1; k += 4) Tile<V, 4, S, true>(us + k * SW, SW, l + k * n, n, us, k0);
        for (; k < k1; ++k) Tile<V, 1, S, true>(us + k * SW, SW, l + k * n, n, us, k0);
      }
    SolveStrips<V, S, G>(a, n, kb, nb, u, k0, k1);
  }
}

// The packed strips are final once solved: each adds v * 0 to `zero` (see CopyPanel).
template <typename V, int S>
QW_VECTOR_INLINE void PackAndSolveBlockRows(float* a, int N, int kb, int nb, LargeFloats& pack, V& zero) {
  constexpr int SW = S * sizeof(V) / sizeof(float);
  constexpr int G = S >= 4 ? 2 : 4;  // strips solved together: eight chains of vectors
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
  int s = 0;
  for (; s + G <= strips; s += G)
    SolveRows<V, S, G>(a, n, kb, nb, pack.data() + static_cast<std::size_t>(s) * nb * SW);
  for (; s < strips; ++s) SolveRows<V, S, 1>(a, n, kb, nb, pack.data() + static_cast<std::size_t>(s) * nb * SW);
  for (std::size_t k = 0; k < pack.size(); k += SW)
#pragma GCC unroll 4
    for (int v = 0; v < S; ++v) zero += vec::Load<V>(pack.data() + k + v * SW / S) * 0.0f;
  for (s = 0; s < strips; ++s) {
    const int j = r0 + s * SW, w = std::min(SW, N - j);
    for (int m = 1; m < nb; ++m)
      std::memcpy(a + (kb + m) * n + j, pack.data() + (static_cast<std::size_t>(s) * nb + m) * SW, w * sizeof(float));
  }
}

// Rows i .. i + R - 1 of strip s lose the block's products; the tile a caller takes next is
// fetched early (the loads of a tile's rows come too late for the processor to start them).
template <typename V, int R, int S>
QW_VECTOR_INLINE void UpdateTile(float* a, int N, int kb, int nb, int i, int s, const float* next,
                                 const LargeFloats& pack) {
  constexpr int SW = S * sizeof(V) / sizeof(float);
  const int r0 = kb + nb, j = r0 + s * SW;
  const std::size_t n = static_cast<std::size_t>(N);
  if (next)
    for (int r = 0; r < R; ++r)
      for (int l = 0; l < SW; l += 16) __builtin_prefetch(next + r * n + l, 1);
  const float* u = pack.data() + static_cast<std::size_t>(s) * nb * SW;
  if (j + SW <= N)
    Tile<V, R, S>(a + i * n + j, n, a + i * n + kb, n, u, nb);
  else
    NarrowTile<V, R, S>(a + i * n + j, n, a + i * n + kb, n, u, nb, N - j);
}

// The trailing matrix in chunks of rows: each strip of the packed rows is taken once per chunk,
// while it stays in the first-level cache, by every tile of the chunk's rows, whose multipliers
// stay there too.
template <typename V, int R, int S>
QW_VECTOR_INLINE void UpdateTrailingWith(float* a, int N, int kb, int nb, const LargeFloats& pack) {
  constexpr int SW = S * sizeof(V) / sizeof(float), kChunk = 8 * R;
  const int r0 = kb + nb;
  const std::size_t n = static_cast<std::size_t>(N);
  const int strips = (N - r0 + SW - 1) / SW;
  for (int i0 = r0; i0 < N; i0 += kChunk) {
    const int i1 = std::min(N, i0 + kChunk);
    for (int s = 0; s < strips; ++s) {
      const int j = r0 + s * SW;
      int i = i0;
      for (; i + R <= i1; i += R) {
        const float* next = i + 2 * R <= i1 ? a + (i + R) * n + j : s + 1 < strips ? a + i0 * n + j + SW : nullptr;
        UpdateTile<V, R, S>(a, N, kb, nb, i, s, next, pack);
      }
      // The chunk's last rows in tiles of two and one.
      for (; i + 2 <= i1; i += 2) UpdateTile<V, 2, S>(a, N, kb, nb, i, s, nullptr, pack);
      if (i < i1) UpdateTile<V, 1, S>(a, N, kb, nb, i, s, nullptr, pack);
    }
  }
}

// x[0 .. count - 1] and y[0 .. count - 1] exchanged (two rows: they do not overlap), a vector
// at a time: the compiler keeps std::swap_ranges to single elements, since it cannot know that.
template <typename V>
QW_VECTOR_INLINE void SwapRanges(float* x, float* y, int count) {
  constexpr int W = sizeof(V) / sizeof(float);
  int k = 0;
  for (; k + W <= count; k += W) {
    const V vx = vec::Load<V>(x + k), vy = vec::Load<V>(y + k);
    vec::Store(x + k, vy);
    vec::Store(y + k, vx);
  }
  for (; k < count; ++k) std::swap(x[k], y[k]);
}

// Rows x and y of a square of vectors exchange the off-diagonal b x b squares of their pair
// of 2b x 2b squares (lanes with bit b set in x, clear in y).
template <int W, int b, typename V, std::size_t... c>
QW_VECTOR_INLINE void ExchangeSquares(V& x, V& y, std::index_sequence<c...>) {
  const V lo = __builtin_shufflevector(x, y, ((c & b) ? W + c - b : c)...);
  const V hi = __builtin_shufflevector(x, y, ((c & b) ? W + c : c + b)...);
  x = lo;
  y = hi;
}

// The square of W vectors of W lanes transposed: the squares of each size exchanged in turn.
template <typename V, int b = sizeof(V) / sizeof(float) / 2>
QW_VECTOR_INLINE void Transpose(V* r) {
  constexpr int W = sizeof(V) / sizeof(float);
  if constexpr (b >= 1) {
#pragma GCC unroll 16
    for (int i = 0; i < W; ++i)
      if (!(i & b)) ExchangeSquares<W, b>(r[i], r[i + b], std::make_index_sequence<W>{});
    Transpose<V, b / 2>(r);
  }
}

// The block's columns into the panel (padding zeroed) or back: squares of a vector's width
// transposed in registers, the edges element by element. Back, every entry copied adds v * 0
// to `zero`: a not-a-number exactly when v is not finite.
template <typename V, bool in>
QW_VECTOR_INLINE void CopyPanel(float* a, std::size_t n, const Panel& P, V& zero) {
  constexpr int W = sizeof(V) / sizeof(float);
  const std::size_t kb = static_cast<std::size_t>(P.kb);
  const int rows = P.rows / W * W, cols = P.width / W * W;
  for (int r0 = 0; r0 < rows; r0 += W)
    for (int c0 = 0; c0 < cols; c0 += W) {
      float* m = a + (kb + r0) * n + kb + c0;
      V x[W];
#pragma GCC unroll 16
      for (int q = 0; q < W; ++q) x[q] = in ? vec::Load<V>(m + q * n) : vec::Load<V>(P.col(c0 + q) + r0);
      if (!in)
#pragma GCC unroll 16
        for (int q = 0; q < W; ++q) zero += x[q] * 0.0f;
      Transpose(x);
#pragma GCC unroll 16
      for (int q = 0; q < W; ++q) {
        if (in)
          vec::Store(P.col(c0 + q) + r0, x[q]);
        else
          vec::Store(m + q * n, x[q]);
      }
    }
  for (int c = 0; c < P.width; ++c) {
    float* t = P.col(c);
    for (int r = c < cols ? rows : 0; r < P.rows; ++r) {
      float& m = a[(kb + r) * n + kb + c];
      if (in) {
        t[r] = m;
      } else {
        m = t[r];
        zero[0] += m * 0.0f;
      }
    }
    if (in) std::fill(t + P.rows, t + P.ld, 0.0f);
  }
}

// The factorisation at one vector width (see kBlock): R rows per tile, and the panel's own
// instance for its halves. False for a zero pivot column with rows below it or a factor that
// is not finite.
template <typename V, int R, int S, void (*panelFactor)(const Panel&, int, int)>
QW_VECTOR_INLINE bool FactoriseWith(float* a, int N, std::vector<int>& pivot, int& singularColumn,
                                    const std::function<void(int)>& afterColumn, LargeFloats& pack,
                                    LargeFloats& buffer) {
  constexpr int W = sizeof(V) / sizeof(float);
  const std::size_t n = static_cast<std::size_t>(N);
  bool failed = false;
  V zero = {};
  for (int kb = 0; kb < N; kb += kBlock) {
    const int nb = std::min(kBlock, N - kb), ke = kb + nb;
    Panel P{nullptr, 0, N - kb, nb, kb, N, &pivot, &singularColumn, &afterColumn, &failed};
    // Three vectors of padding or a little more, so that columns do not start a power of two apart.
    P.ld = static_cast<std::size_t>((P.rows + 2 * W + W - 1) / W * W + W);
    buffer.resize(P.ld * nb);
    P.t = buffer.data();
    CopyPanel<V, true>(a, n, P, zero);
    panelFactor(P, 0, nb);
    if (failed) return false;
    CopyPanel<V, false>(a, n, P, zero);
    // The exchanges of the panel's rows, outside the panel, in the order they were made: the
    // multipliers to the left, and to the right the updates still owed, which travel with their
    // multipliers.
    for (int k = kb; k < ke; ++k) {
      const int p = pivot[k];
      if (p == k) continue;
      SwapRanges<V>(a + k * n, a + p * n, kb);
      SwapRanges<V>(a + k * n + ke, a + p * n + ke, N - ke);
    }
    if (ke == N) break;
    PackAndSolveBlockRows<V, S>(a, N, kb, nb, pack, zero);
    UpdateTrailingWith<V, R, S>(a, N, kb, nb, pack);
  }
  // Every entry of the factors was final in the panel or in the packed rows, which took it into
  // `zero`; the exchanges since then only moved it.
  for (int l = 0; l < W; ++l)
    if (zero[l] != 0.0f) return false;
  return true;
}

// Eight-lane vectors, tiles of 4 rows by 16 columns (16 vector registers).
__attribute__((target_clones("arch=x86-64-v3", "default")))
void PanelFactorNarrow(const Panel& P, int c0, int c1);
__attribute__((target_clones("arch=x86-64-v3", "default")))
void PanelFactorNarrow(const Panel& P, int c0, int c1) { PanelFactorWith<V8, 4, 2, PanelFactorNarrow>(P, c0, c1); }

__attribute__((target_clones("arch=x86-64-v3", "default")))
bool FactoriseNarrow(float* a, int N, std::vector<int>& pivot, int& singularColumn,
                     const std::function<void(int)>& afterColumn, LargeFloats& pack, LargeFloats& panel) {
  return FactoriseWith<V8, 4, 2, PanelFactorNarrow>(a, N, pivot, singularColumn, afterColumn, pack, panel);
}

// Sixteen-lane vectors: trailing tiles of 6 rows by 64 columns, panel tiles of 48 rows by 8
// columns (24 of the 32 vector registers each).
__attribute__((target("arch=x86-64-v4")))
void PanelFactorWide(const Panel& P, int c0, int c1) { PanelFactorWith<V16, 8, 3, PanelFactorWide>(P, c0, c1); }

__attribute__((target("arch=x86-64-v4")))
bool FactoriseWide(float* a, int N, std::vector<int>& pivot, int& singularColumn,
                   const std::function<void(int)>& afterColumn, LargeFloats& pack, LargeFloats& panel) {
  return FactoriseWith<V16, 6, 4, PanelFactorWide>(a, N, pivot, singularColumn, afterColumn, pack, panel);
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

// LU factors of the N x N matrix at a with partial pivoting (the first of equal magnitudes
// wins), in place, in the given work space. Reports the bar value after each column.
void Factorise(float* a, int N, std::vector<int>& pivot, int& singularColumn,
               const std::function<void(int)>& afterColumn, LargeFloats& pack, LargeFloats& panel) {
  pivot.assign(N, 0);
  singularColumn = 0;
  // The kernels report a failure rather than throw it: an exception thrown inside a function
  // built for several instruction sets was not unwound in the sanitizer build (GCC 12).
  const bool ok = WideVectors() ? FactoriseWide(a, N, pivot, singularColumn, afterColumn, pack, panel)
                                : FactoriseNarrow(a, N, pivot, singularColumn, afterColumn, pack, panel);
  // A zero pivot column with rows below it divides 0 by 0; a factor that is not finite overflowed.
  if (!ok) Raise(err::kOverflow);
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
void SolveFactored(const float* a, int N, const std::vector<int>& pivot, std::vector<double>& x) {
  // The rows' exchanges first: the stored factors sit where their rows ended up.
  for (int k = 0; k < N; ++k)
    if (pivot[k] != k) std::swap(x[k], x[pivot[k]]);
  for (int i = 1; i < N; ++i) x[i] -= Dot(a + static_cast<std::size_t>(i) * N, x.data(), i);
  for (int r = N - 1; r >= 0; --r) {
    const float* row = a + static_cast<std::size_t>(r) * N;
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
  SolveFactored(c.LU.data(), N, c.pivot, c.gamma0);
  SolveFactored(c.LU.data(), N, c.pivot, c.gamma90);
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
  LargeFloats pack, panel;
  qw::Factorise(a.data(), N, pivot, singularColumn, [](int) {}, pack, panel);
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
  Factorise(
      c.LU.data(), N, c.pivot, c.singularColumn,
      [&](int k) {
        if (rp.interactive) rp.progress.SetValue(rp.bar = k);
      },
      c.pack, c.panel);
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

void* AllocateLarge(std::size_t bytes) {
  constexpr std::size_t kLarge = std::size_t(1) << 20, kPage = std::size_t(2) << 20;
  if (bytes < kLarge) return ::operator new(bytes);
  const std::size_t size = (bytes + kPage - 1) / kPage * kPage;
  void* p = std::aligned_alloc(kPage, size);
  if (!p) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
  madvise(p, size, MADV_HUGEPAGE);  // a request: without large pages the buffer works the same
#endif
  return p;
}

void FreeLarge(void* p, std::size_t bytes) {
  if (bytes < (std::size_t(1) << 20))
    ::operator delete(p);
  else
    std::free(p);
}

}  // namespace qw
