#pragma once
namespace qw {

struct PanelState {};

}  // namespace qw
