#pragma once
namespace qw {

struct PolarStore {};

}  // namespace qw
