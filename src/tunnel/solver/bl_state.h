#pragma once
namespace qw {

struct BLState {};

}  // namespace qw
