#pragma once
// The system beep.
namespace qw::platform {

class Beeper {
 public:
  virtual ~Beeper() = default;
  virtual void Beep() = 0;
};

}  // namespace qw::platform
