#pragma once
// How a tunnel routine tells its caller how it ended. A failure carries the text of the
// message box the window shows, once; a cancel is reported as such, so no caller shows
// half-computed arrays as a result.
#include <string>

#include "common/constants.h"
#include "common/qwerror.h"

namespace qw {

// Support address named in the routines' error boxes.
inline constexpr const char* kTunnelSupportAddress = kSupportAddress;

enum class RunStatus { Ok, Failed, Cancelled };

struct SolverReport {
  RunStatus status = RunStatus::Ok;
  std::string routine;       // the routine that failed or saw the cancel
  int errorNumber = 0;       // classic error number of a failure
  std::string description;   // its description
  std::string message;       // the message box text for a failure

  bool ok() const { return status == RunStatus::Ok; }
  bool failed() const { return status == RunStatus::Failed; }
  bool cancelled() const { return status == RunStatus::Cancelled; }
};

// "An error has occured during the subroutine <name>.  Error Description: <d>.  Please send
// this to <address>" -- the common error box of the tunnel routines.
inline std::string RoutineErrorText(const std::string& routine, const std::string& description) {
  return "An error has occured during the subroutine " + routine +
         ".  Error Description: " + description + ".  Please send this to " +
         kTunnelSupportAddress;
}

inline SolverReport RoutineFailure(const std::string& routine, const QwError& e) {
  SolverReport r;
  r.status = RunStatus::Failed;
  r.routine = routine;
  r.errorNumber = e.number();
  r.description = e.description();
  r.message = RoutineErrorText(routine, e.description());
  return r;
}

inline SolverReport Refusal(const std::string& routine, const std::string& message) {
  SolverReport r;
  r.status = RunStatus::Failed;
  r.routine = routine;
  r.message = message;
  return r;
}

}  // namespace qw
