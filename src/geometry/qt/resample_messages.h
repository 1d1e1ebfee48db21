#pragma once
// How the window layer answers a resampler's failure: the failure's description in a message
// box with an OK button, no icon and the application's own title. The caller then keeps its
// previous contour (the resamplers write nothing when they fail).
#include "geometry/resample.h"

namespace qw {

inline constexpr const char* kApplicationTitle = "Quillworth";

// Shows the message of a failed status; a successful one shows nothing. Returns st.ok, so a
// caller can write: if (!ReportResample(ResampleRSpline(...))) return;
bool ReportResample(const ResampleStatus& st);

}  // namespace qw
