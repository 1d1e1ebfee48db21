#pragma once
// Waiting and chance, behind interfaces so tests neither wait nor guess: the retries of the
// Rhinoceros exports pause through a Sleeper, the SolidWorks plane names are drawn from a
// RandomSource.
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

}  // namespace qw::platform
