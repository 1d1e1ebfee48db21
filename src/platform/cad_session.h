#pragma once
// What every CAD automation session has in common. The exports talk to a CAD program through
// one session interface per program (catia_session.h, rhino_session.h, solidworks_session.h)
// whose methods are the automation calls the exports make, in the order they make them. A
// call the program rejects raises QwError with the automation error number (91 on an object
// that is nothing, 429 when the program cannot be reached, 440 for a rejected call), as the
// late-bound call would; the export's own failure handling decides whether that is skipped
// or ends the export.
//
// Two kinds of session stand behind each interface: a recorder (tests/doubles), and a
// macro writer (cad_macro.h) that writes the same calls as a script the user runs inside the
// CAD program. A macro runs later, so what the program answers is not known while it is
// written: branches on an answer go through IfNothing / IfSomething, which a macro writes
// under the same test, and the failure handling is announced with SetFailureMode so that the
// macro handles a failure inside the program as the export would.
#include <functional>
#include <string>

namespace qw::platform {

// An object the CAD program returned (a document, a point, a reference...); kNothing is no
// object, as a failed call leaves it.
using CadObject = int;
inline constexpr CadObject kNothing = 0;

struct CadPoint {
  double x = 0.0, y = 0.0, z = 0.0;
};

enum class FailureMode {
  Skip,            // a failing call is passed over silently; the next call runs
  SkipThenReport,  // passed over, and when any call failed the message is shown once at the end
  Stop,            // the first failure ends the export with the message
};

class CadSession {
 public:
  virtual ~CadSession() = default;
  // How failures of the calls that follow are handled (`message`: what the user is told).
  virtual void SetFailureMode(FailureMode mode, const std::string& message = {}) = 0;
  // Runs `body` when `object` is nothing. A macro writes `body` under that test and always
  // runs it.
  virtual void IfNothing(CadObject object, const std::function<void()>& body) = 0;
  // Runs `body` when `object` is something; returns whether it ran. A macro writes `body`
  // under that test, always runs it and returns true.
  virtual bool IfSomething(CadObject object, const std::function<void()>& body) = 0;
};

}  // namespace qw::platform
