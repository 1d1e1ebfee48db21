#pragma once
// The failures of the tunnel routines as outcomes. A failure carries the text of the message
// box the window shows, once; a cancel is reported as such, so no caller shows half-computed
// arrays as a result.
#include <string>

#include "common/constants.h"
#include "common/outcome.h"
#include "common/qwerror.h"

namespace qw {

// Support address named in the routines' error boxes.
inline constexpr const char* kTunnelSupportAddress = kSupportAddress;

// "An error has occured during the subroutine <name>.  Error Description: <d>.  Please send
// this to <address>" -- the common error box of the tunnel routines.
inline std::string RoutineErrorText(const std::string& routine, const std::string& description) {
  return "An error has occured during the subroutine " + routine +
         ".  Error Description: " + description + ".  Please send this to " +
         kTunnelSupportAddress;
}

inline Outcome RoutineFailure(const std::string& routine, const QwError& e) {
  Outcome r;
  r.status = OutcomeStatus::Failed;
  r.routine = routine;
  r.errorNumber = e.number();
  r.description = e.description();
  r.message = RoutineErrorText(routine, e.description());
  return r;
}

inline Outcome Refusal(const std::string& routine, const std::string& message) {
  Outcome r;
  r.status = OutcomeStatus::Failed;
  r.routine = routine;
  r.message = message;
  return r;
}

}  // namespace qw
