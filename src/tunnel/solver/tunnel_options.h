#pragma once
// The tunnel's options that its windows hold in controls rather than in settings slots: the
// trailing-edge treatment, the insects, the hidden legacy switch, the transition criterion and
// the construction parameters' "CL_Max disabled". The window that owns each control keeps its
// value here, so a computation (a run, a sweep, the wing's station runs) reads them without
// loading or finding a window. An empty value means that window is not loaded: the option is
// then what loading it would show, and TunnelControlsFrom (analysis.h) says which that is.
#include <optional>

namespace qw {

enum class TransitionCriterion { Schlichting, Michel };

struct TunnelWindowOptions {
  // The tunnel window's, cleared when it unloads.
  std::optional<bool> CloseTrailingEdge;  // "Close Trailing Edge (Default)" selected
  std::optional<bool> Insects;            // "Add insects to Leading Edge" ticked
  bool OldBoundaryLayer = false;          // the hidden "OLDBL" switch ticked
  // The options window's, cleared when it unloads: the option selected now, OK or not.
  std::optional<TransitionCriterion> Criterion;
  // The construction-parameters window's hidden "CL_Max disabled", cleared when it unloads.
  bool CLMaxDisabled = false;
};

}  // namespace qw
