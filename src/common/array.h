#pragma once
// Fixed-bound arrays with the classic indexing (a lower bound, usually 0 or 1, and an upper
// bound, both inclusive). Every access is bounds-checked: an index outside the array raises
// error 9 "Subscript out of range" instead of touching other memory.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "common/qwerror.h"

namespace qw {

template <class T>
class Array {
 public:
  Array() = default;
  Array(int lo, int hi) { Redim(lo, hi); }
  explicit Array(int hi) { Redim(0, hi); }

  // ReDim: new bounds, every element reset.
  void Redim(int lo, int hi) {
    if (hi < lo - 1) Raise(err::kSubscript);
    lo_ = lo;
    hi_ = hi;
    data_.assign(static_cast<std::size_t>(hi - lo + 1), T{});
  }
  // ReDim Preserve: new upper bound, the common elements kept.
  void RedimPreserve(int hi) {
    if (hi < lo_ - 1) Raise(err::kSubscript);
    hi_ = hi;
    data_.resize(static_cast<std::size_t>(hi - lo_ + 1), T{});
  }
  void Fill(const T& v) { std::fill(data_.begin(), data_.end(), v); }

  T& operator[](int i) { return data_[Index(i)]; }
  const T& operator[](int i) const { return data_[Index(i)]; }
  T& operator()(int i) { return data_[Index(i)]; }
  const T& operator()(int i) const { return data_[Index(i)]; }

  bool InRange(int i) const { return i >= lo_ && i <= hi_; }
  int lo() const { return lo_; }
  int hi() const { return hi_; }
  int size() const { return hi_ - lo_ + 1; }
  // Contiguous storage for hot loops that have checked their range once.
  T* data() { return data_.data(); }
  const T* data() const { return data_.data(); }

 private:
  std::size_t Index(int i) const {
    if (i < lo_ || i > hi_) Raise(err::kSubscript);
    return static_cast<std::size_t>(i - lo_);
  }
  int lo_ = 0;
  int hi_ = -1;
  std::vector<T> data_;
};

// Two-dimensional array, row-major, both bounds inclusive.
template <class T>
class Array2 {
 public:
  Array2() = default;
  Array2(int lo1, int hi1, int lo2, int hi2) { Redim(lo1, hi1, lo2, hi2); }
  void Redim(int lo1, int hi1, int lo2, int hi2) {
    if (hi1 < lo1 - 1 || hi2 < lo2 - 1) Raise(err::kSubscript);
    lo1_ = lo1; hi1_ = hi1; lo2_ = lo2; hi2_ = hi2;
    data_.assign(static_cast<std::size_t>(hi1 - lo1 + 1) * static_cast<std::size_t>(hi2 - lo2 + 1), T{});
  }
  void Fill(const T& v) { std::fill(data_.begin(), data_.end(), v); }
  T& operator()(int i, int j) { return data_[Index(i, j)]; }
  const T& operator()(int i, int j) const { return data_[Index(i, j)]; }
  int lo1() const { return lo1_; }
  int hi1() const { return hi1_; }
  int lo2() const { return lo2_; }
  int hi2() const { return hi2_; }
  T* row(int i) { return data_.data() + Index(i, lo2_); }
  const T* row(int i) const { return data_.data() + Index(i, lo2_); }

 private:
  std::size_t Index(int i, int j) const {
    if (i < lo1_ || i > hi1_ || j < lo2_ || j > hi2_) Raise(err::kSubscript);
    return static_cast<std::size_t>(i - lo1_) * static_cast<std::size_t>(hi2_ - lo2_ + 1) +
           static_cast<std::size_t>(j - lo2_);
  }
  int lo1_ = 0, hi1_ = -1, lo2_ = 0, hi2_ = -1;
  std::vector<T> data_;
};

}  // namespace qw
