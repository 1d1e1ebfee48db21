#pragma once
// Test doubles of waiting and chance: a sleeper that records the pauses asked for and returns
// at once, and a random source that answers the values a test queued.
#include <deque>
#include <vector>

#include "platform/clock.h"

namespace qw::platform {

class RecordingSleeper : public Sleeper {
 public:
  void Sleep(int milliseconds) override { slept.push_back(milliseconds); }
  std::vector<int> slept;
};

// Answers the queued values in order, then `fallback`.
class FixedRandom : public RandomSource {
 public:
  double Draw() override {
    if (values.empty()) return fallback;
    double v = values.front();
    values.pop_front();
    return v;
  }
  std::deque<double> values;
  double fallback = 0.0;
};

}  // namespace qw::platform
