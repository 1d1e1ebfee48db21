#pragma once
// How a computation or a file operation tells its caller how it ended: ok, failed (with the
// classic error number where there is one, the description, and the text the window shows),
// or cancelled by the user. One type for every subsystem, so no procedure invents its own
// result struct or error string parameter. Procedures that also return data return a struct
// holding an Outcome beside the data, or take the data by reference.
#include <string>
#include <utility>

#include "common/qwerror.h"

namespace qw {

enum class OutcomeStatus { Ok, Failed, Cancelled };

struct Outcome {
  OutcomeStatus status = OutcomeStatus::Ok;
  std::string routine;       // the procedure that failed or saw the cancel ("" when not named)
  int errorNumber = 0;       // classic error number of a failure, 0 for a refusal
  std::string description;   // the error's description ("Division by zero")
  std::string message;       // what to tell the user, once ("" when the caller composes it)

  bool ok() const { return status == OutcomeStatus::Ok; }
  bool failed() const { return status == OutcomeStatus::Failed; }
  bool cancelled() const { return status == OutcomeStatus::Cancelled; }
  explicit operator bool() const { return ok(); }

  static Outcome Ok() { return {}; }
  // A failure with a message of its own (a refusal, a file that cannot be written...).
  static Outcome Failure(std::string message, int errorNumber = 0, std::string routine = {}) {
    Outcome o;
    o.status = OutcomeStatus::Failed;
    o.errorNumber = errorNumber;
    o.description = message;
    o.message = std::move(message);
    o.routine = std::move(routine);
    return o;
  }
  // A caught runtime error; the message defaults to "Error #<n>:<description>".
  static Outcome FromError(const QwError& e, std::string routine = {}) {
    Outcome o;
    o.status = OutcomeStatus::Failed;
    o.errorNumber = e.number();
    o.description = e.description();
    o.message = ErrorText(e);
    o.routine = std::move(routine);
    return o;
  }
  static Outcome Cancel(std::string routine = {}) {
    Outcome o;
    o.status = OutcomeStatus::Cancelled;
    o.routine = std::move(routine);
    return o;
  }
};

// Runs fn; a runtime error it raises ends it as a failure of `routine`, told with `message` (or
// "Error #<n>:<description>" when none is given). Whatever fn wrote before stays.
template <class Fn>
Outcome Guarded(std::string routine, Fn&& fn, std::string message = {}) {
  try {
    fn();
    return Outcome::Ok();
  } catch (const QwError& e) {
    Outcome o = Outcome::FromError(e, std::move(routine));
    if (!message.empty()) o.message = std::move(message);
    return o;
  }
}

}  // namespace qw
