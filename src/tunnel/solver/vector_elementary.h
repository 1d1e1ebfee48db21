#pragma once
// The logarithm and the two-argument arc tangent on four or eight doubles at a time, for the
// influence coefficients of the panel method (N^2 of each for a body of N points). Written from
// plain arithmetic, without fused multiply-adds, so every machine and every vector width gets
// the same bits; within a few units in the last place of the library functions.
#include <cstring>

namespace qw::vec {

// Every function here is inlined even in an unoptimised build: the callers are compiled for
// several instruction sets (target clones), and a wide vector passed to or returned from a call
// crosses it differently in each, which crashes the AVX clone of an unoptimised build.
#define QW_VECTOR_INLINE inline __attribute__((always_inline))

typedef double D4 __attribute__((vector_size(32)));
typedef long long L4 __attribute__((vector_size(32)));
typedef double D8 __attribute__((vector_size(64)));
typedef long long L8 __attribute__((vector_size(64)));

// The integer vector of a double vector's width.
template <typename D>
struct Lanes;
template <>
struct Lanes<D4> {
  typedef L4 Int;
};
template <>
struct Lanes<D8> {
  typedef L8 Int;
};

// v in every lane (v - 0 is v, signed zeros included).
template <typename D>
QW_VECTOR_INLINE D SplatAs(double v) {
  return v - D{};
}
QW_VECTOR_INLINE D4 Splat(double v) { return SplatAs<D4>(v); }

// A vector of V's width from the elements at p (doubles or singles), and back.
template <typename V = D4, typename E>
QW_VECTOR_INLINE V Load(const E* p) {
  V v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
template <typename V, typename E>
QW_VECTOR_INLINE void Store(E* p, const V& v) {
  std::memcpy(p, &v, sizeof v);
}

// Natural logarithm of positive normal numbers: x = m 2^e with m in [sqrt(1/2), sqrt(2)),
// ln m = 2 atanh(s), s = (m - 1) / (m + 1), |s| < 0.1716, by its series to s^21.
template <typename D>
QW_VECTOR_INLINE D Log(D x) {
  typedef typename Lanes<D>::Int L;
  L bits;
  std::memcpy(&bits, &x, sizeof bits);
  L e = (bits >> 52) - 1023;
  const L mbits = (bits & 0x000FFFFFFFFFFFFFLL) | 0x3FF0000000000000LL;
  D m;
  std::memcpy(&m, &mbits, sizeof m);
  // Each ?: takes its comparison directly: GCC turns a ?: on a mask kept in a variable into a
  // branch per lane for eight doubles.
  const L high = m > SplatAs<D>(1.4142135623730951);
  m = m > SplatAs<D>(1.4142135623730951) ? m * 0.5 : m;
  e -= high;  // true is -1
  // The exponent is small: adding it to 1.5 2^52 places it in the low bits of the mantissa,
  // an exact conversion that stays in vector registers.
  const L ebits = e + 0x4338000000000000LL;
  D ed;
  std::memcpy(&ed, &ebits, sizeof ed);
  ed -= 6755399441055744.0;  // 1.5 2^52
  const D s = (m - 1.0) / (m + 1.0);
  const D s2 = s * s;
  // 1 / (2k + 1) as constants: a loop over k left a scalar division in every step.
  D p = SplatAs<D>(1.0 / 21.0);
  p = p * s2 + 1.0 / 19.0;
  p = p * s2 + 1.0 / 17.0;
  p = p * s2 + 1.0 / 15.0;
  p = p * s2 + 1.0 / 13.0;
  p = p * s2 + 1.0 / 11.0;
  p = p * s2 + 1.0 / 9.0;
  p = p * s2 + 1.0 / 7.0;
  p = p * s2 + 1.0 / 5.0;
  p = p * s2 + 1.0 / 3.0;
  p = p * s2 + 1.0;
  // ln 2 in two parts: e ln2hi is exact for every exponent.
  return ed * 6.93147180369123816490e-01 + (2.0 * s * p + ed * 1.90821492927058770002e-10);
}

// Arc tangent (a rational form on three ranges of |t|), odd to the bit.
template <typename D>
QW_VECTOR_INLINE D Atan(D t) {
  const D ax = t < 0.0 ? -t : t;
  // Three ranges: above tan(3 pi / 8), above 0.66, and the rest. Each ?: takes its comparison
  // directly (see Log).
  const double big = 2.41421356237309504880, mid = 0.66;
  // One division serves the three ranges: -1 / ax, (ax - 1) / (ax + 1), or ax / 1 (exact).
  const D num = ax > big ? SplatAs<D>(-1.0) : (ax > mid ? ax - 1.0 : ax);
  const D den = ax > big ? ax : (ax > mid ? ax + 1.0 : SplatAs<D>(1.0));
  const D x = num / den;
  const D base = ax > big ? SplatAs<D>(1.57079632679489661923)
                          : (ax > mid ? SplatAs<D>(0.78539816339744830962) : SplatAs<D>(0.0));
  const D more = ax > big ? SplatAs<D>(6.123233995736765886130e-17)
                          : (ax > mid ? SplatAs<D>(3.061616997868382943065e-17) : SplatAs<D>(0.0));
  const D z = x * x;
  const D P = (((-8.750608600031904122785e-1 * z - 1.615753718733365076637e1) * z -
                7.500855792314704667340e1) * z - 1.228866684490136173410e2) * z -
              6.485021904942025371773e1;
  const D Q = ((((z + 2.485846490142306297962e1) * z + 1.650270098316988542046e2) * z +
                4.328810604912902668951e2) * z + 4.853903996359136964868e2) * z +
              1.945506571482613964425e2;
  const D r = base + ((x * (z * P / Q) + x) + more);
  return t < 0.0 ? -r : r;
}

// The geometry kernel's arc tangent of the vector (x, y), range (-pi/2, 3pi/2]: arctan(y/x),
// plus pi when x < 0; pi/2, 3pi/2 or 0 on the y axis.
template <typename D>
QW_VECTOR_INLINE D ArcTan2(D y, D x) {
  const double pi = 3.14159265358979323846;
  const D a = Atan(y / x);
  const D r = x < 0.0 ? a + pi : a;
  const D axis = y > 0.0 ? SplatAs<D>(pi / 2.0) : (y < 0.0 ? SplatAs<D>(1.5 * pi) : SplatAs<D>(0.0));
  return x == 0.0 ? axis : r;
}

}  // namespace qw::vec
