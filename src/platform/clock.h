#pragma once
// Waiting and chance, behind interfaces so tests neither wait nor guess: the retries of the
// Rhinoceros exports pause through a Sleeper, the SolidWorks plane names are drawn from a
// RandomSource.
#include <deque>
#include <vector>

namespace qw::platform {

class Sleeper {
 public:
  virtual ~Sleeper() = default;
  virtual void Sleep(int milliseconds) = 0;
};

// Pauses the calling thread.
class ThreadSleeper : public Sleeper {
 public:
  void Sleep(int milliseconds) override;
};

// Records the pauses asked for and returns at once.
class RecordingSleeper : public Sleeper {
 public:
  void Sleep(int milliseconds) override { slept.push_back(milliseconds); }
  std::vector<int> slept;
};

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Re-seeds from the clock and draws a number in [0, 1).
  virtual double Draw() = 0;
};

class ClockRandom : public RandomSource {
 public:
  double Draw() override;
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
