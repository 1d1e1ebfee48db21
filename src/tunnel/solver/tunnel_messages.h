#pragma once
// Advice the tunnel's failure messages append: a number format that is not the English one may
// end a computation in a division by zero.
namespace qw::tunnel {

inline constexpr const char* kNumberFormatAdvice =
    " Also, if your desktop uses a number format other than English, you may experience a division by "
    "zero error; currently, the only fix is to set the number format (LC_NUMERIC) in your desktop's "
    "region settings to English (United States).";

}  // namespace qw::tunnel
