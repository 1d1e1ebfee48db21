#pragma once
// The tunnel body, the panel solution and the section results. Fixed arrays 0..1005, zero at
// start, never cleared or resized: values past the current counts are left from earlier runs
// and readers stay within the counts.
//
// Body node order: node 1 is the lower trailing edge, the nodes run forward along the lower
// surface to the leading edge and back along the upper surface to node N, the upper trailing
// edge (clockwise). Panel i joins node i to node i+1, i = 1..N-1; there is no closing panel.
#include <cstdint>

#include "common/array.h"

namespace qw {

constexpr int kTunnelMaxIndex = 1005;  // last index of every body and panel array

struct PanelState {
  PanelState() {
    for (auto* a : {&BodyX, &BodyY, &BodyXRaw, &BodyYRaw, &PanelMidX, &PanelMidY, &PanelMidXRaw,
                    &PanelMidYRaw, &VortexStrength, &PanelCp, &PanelVelocity})
      a->Redim(0, kTunnelMaxIndex);
  }

  // Body. BodyX(0) holds N, the only body count; element 0 of the other three is unused.
  Array<float> BodyX;      // working x of node i (trailing-edge closing and x rescale may change it)
  Array<float> BodyY;      // working y of node i
  Array<float> BodyXRaw;   // x of node i as copied; never changed after preparation
  Array<float> BodyYRaw;   // y of node i as copied

  // Panel solution, panels 1..N-1 (VortexStrength nodes 1..N).
  Array<float> PanelMidX, PanelMidY;        // midpoints on the working body
  Array<float> PanelMidXRaw, PanelMidYRaw;  // midpoints on the raw body
  Array<float> VortexStrength;              // gamma at node i
  Array<float> PanelCp;                     // pressure coefficient (corrected when compressible)
  Array<float> PanelVelocity;               // surface speed ratio V/Vinf

  // Scalars.
  float CriticalCp = 0.0f;         // Cp* for the Mach number
  float CriticalVelocity = 0.0f;   // V/Vinf belonging to CriticalCp
  float MinimumCp = 0.0f;          // least Cp of the last pressure plot
  std::int16_t StagnationPanel = 0;  // > 0 a panel; <= 0: between panels |n| and |n|+1
  double SectionCL = 0.0;          // lift coefficient (the maximum-lift estimate may bend it)
  double SectionCD = 0.0;          // drag coefficient, friction plus pressure
  float SectionCM = 0.0f;          // pitching moment about the moment reference
  float CenterOfPressure = 0.0f;   // percent of chord
  // A zero lift leaves the centre of pressure undefined; readers show it blank.
  bool CenterOfPressureDefined = false;
};

}  // namespace qw
