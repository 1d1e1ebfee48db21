#pragma once
// The logarithm and the two-argument arc tangent on four doubles at a time, for the influence
// coefficients of the panel method (N^2 of each for a body of N points). Written from plain
// arithmetic, without fused multiply-adds, so every machine gets the same bits; within a few
// units in the last place of the library functions.
#include <cstring>

namespace qw::vec {

// Every function here is inlined even in an unoptimised build: the callers are compiled for two
// instruction sets (target clones), and a 32-byte vector passed to or returned from a call
// crosses it differently in each, which crashes the AVX clone of an unoptimised build.
#define QW_VECTOR_INLINE inline __attribute__((always_inline))

typedef double D4 __attribute__((vector_size(32)));
typedef long long L4 __attribute__((vector_size(32)));

QW_VECTOR_INLINE D4 Splat(double v) { return D4{v, v, v, v}; }

QW_VECTOR_INLINE D4 Load(const double* p) {
  D4 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
QW_VECTOR_INLINE void Store(double* p, D4 v) { std::memcpy(p, &v, sizeof v); }

// Natural logarithm of positive normal numbers: x = m 2^e with m in [sqrt(1/2), sqrt(2)),
// ln m = 2 atanh(s), s = (m - 1) / (m + 1), |s| < 0.1716, by its series to s^21.
QW_VECTOR_INLINE D4 Log(D4 x) {
  L4 bits;
  std::memcpy(&bits, &x, sizeof bits);
  L4 e = (bits >> 52) - 1023;
  const L4 mbits = (bits & 0x000FFFFFFFFFFFFFLL) | 0x3FF0000000000000LL;
  D4 m;
  std::memcpy(&m, &mbits, sizeof m);
  const L4 high = m > Splat(1.4142135623730951);
  m = high ? m * 0.5 : m;
  e -= high;  // true is -1
  const D4 ed = __builtin_convertvector(e, D4);
  const D4 s = (m - 1.0) / (m + 1.0);
  const D4 s2 = s * s;
  D4 p = Splat(1.0 / 21.0);
  for (int k = 9; k >= 0; --k) p = p * s2 + 1.0 / (2 * k + 1);
  // ln 2 in two parts: e ln2hi is exact for every exponent.
  return ed * 6.93147180369123816490e-01 + (2.0 * s * p + ed * 1.90821492927058770002e-10);
}

// Arc tangent (a rational form on three ranges of |t|), odd to the bit.
QW_VECTOR_INLINE D4 Atan(D4 t) {
  const D4 ax = t < 0.0 ? -t : t;
  const L4 big = ax > 2.41421356237309504880;  // tan(3 pi / 8)
  const L4 mid = (ax > 0.66) & ~big;
  const D4 x = big ? -1.0 / ax : (mid ? (ax - 1.0) / (ax + 1.0) : ax);
  const D4 base = big ? Splat(1.57079632679489661923) : (mid ? Splat(0.78539816339744830962) : Splat(0.0));
  const D4 more = big ? Splat(6.123233995736765886130e-17) : (mid ? Splat(3.061616997868382943065e-17) : Splat(0.0));
  const D4 z = x * x;
  const D4 P = (((-8.750608600031904122785e-1 * z - 1.615753718733365076637e1) * z -
                 7.500855792314704667340e1) * z - 1.228866684490136173410e2) * z -
               6.485021904942025371773e1;
  const D4 Q = ((((z + 2.485846490142306297962e1) * z + 1.650270098316988542046e2) * z +
                 4.328810604912902668951e2) * z + 4.853903996359136964868e2) * z +
               1.945506571482613964425e2;
  const D4 r = base + ((x * (z * P / Q) + x) + more);
  return t < 0.0 ? -r : r;
}

// The geometry kernel's arc tangent of the vector (x, y), range (-pi/2, 3pi/2]: arctan(y/x),
// plus pi when x < 0; pi/2, 3pi/2 or 0 on the y axis.
QW_VECTOR_INLINE D4 ArcTan2(D4 y, D4 x) {
  const double pi = 3.14159265358979323846;
  const D4 a = Atan(y / x);
  const D4 r = x < 0.0 ? a + pi : a;
  const D4 axis = y > 0.0 ? Splat(pi / 2.0) : (y < 0.0 ? Splat(1.5 * pi) : Splat(0.0));
  return x == 0.0 ? axis : r;
}

}  // namespace qw::vec
