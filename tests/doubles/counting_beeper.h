#pragma once
// Test double of Beeper: counts beeps instead of sounding them.
#include "platform/beeper.h"

namespace qw::platform {

class CountingBeeper : public Beeper {
 public:
  void Beep() override { ++count; }
  int count = 0;
};

}  // namespace qw::platform
