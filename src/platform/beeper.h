#pragma once
// The system beep.
namespace qw::platform {

class Beeper {
 public:
  virtual ~Beeper() = default;
  virtual void Beep() = 0;
};

// Counts beeps instead of sounding them.
class CountingBeeper : public Beeper {
 public:
  void Beep() override { ++count; }
  int count = 0;
};

}  // namespace qw::platform
