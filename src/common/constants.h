#pragma once
// Constants shared by the computations.
#include <cmath>

namespace qw {

// Pi as the classic code forms it, 4 atan(1), in double precision.
inline const double kPi = 4.0 * std::atan(1.0);

// The maker's support address that failure messages name.
inline constexpr const char* kSupportAddress = "support@quillworth.org";

}  // namespace qw
