#pragma once
// What the panel method keeps between calls so that a body analysed again unchanged (the
// angles of a polar sweep) reuses its influence coefficients and factorised system: only the
// right-hand side depends on the angle, and the flow is linear in it. The factors belong to the exact working body they were
// built from; any other body rebuilds them.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qw {

// Buffers of a megabyte or more are aligned to 2 MiB and asked for in pages of that size where
// the system offers them: the first analysis then touches a few pages instead of a thousand of
// 4 KiB, each a fault that costs microseconds (tens on a virtual machine).
void* AllocateLarge(std::size_t bytes);
void FreeLarge(void* p, std::size_t bytes);

template <typename T>
struct LargePageAllocator {
  typedef T value_type;
  LargePageAllocator() = default;
  template <typename U>
  LargePageAllocator(const LargePageAllocator<U>&) {}
  T* allocate(std::size_t n) { return static_cast<T*>(AllocateLarge(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) { FreeLarge(p, n * sizeof(T)); }
  template <typename U>
  bool operator==(const LargePageAllocator<U>&) const { return true; }
};

typedef std::vector<float, LargePageAllocator<float>> LargeFloats;

struct PanelSolverCache {
  bool valid = false;
  int N = 0;
  std::vector<float> X, Y;          // working body nodes 1..N the factors belong to (0-based)
  LargeFloats LU;                   // N x N row-major: unit-lower factors below the diagonal
  std::vector<int> pivot;           // pivot row chosen for each column
  int singularColumn = 0;           // last column with a zero pivot (0: none)
  LargeFloats AT;                   // NP x N tangential matrix, row-major
  // The solutions for the unit right-hand sides of 0 and 90 degrees, made on the first reuse:
  // at angle a the strengths are cos(a) gamma0 + sin(a) gamma90 and the surface speeds
  // cos(a) V0 + sin(a) V90, so each further angle costs O(N).
  bool unitReady = false;
  std::vector<double> gamma0, gamma90;  // nodes, 0-based
  std::vector<double> V0, V90;          // panels, 0-based
  LargeFloats pack, panel;          // the factorisation's work space, kept for the next body
  std::uint64_t builds = 0;         // how often the system was built (for tests)
  std::uint64_t reuses = 0;         // how often it was reused

  void Invalidate() {
    valid = false;
    unitReady = false;
  }
};

}  // namespace qw
