#pragma once
// The linear-vortex panel method: closes the trailing edge of the working body when asked,
// solves for the node vortex strengths with a Kutta condition, and gives each panel's surface
// speed and pressure coefficient, the compressibility correction and the stagnation panel.
#include <string>

#include "common/progress.h"
#include "tunnel/solver/panel_cache.h"
#include "tunnel/solver/panel_state.h"
#include "tunnel/solver/solver_report.h"

namespace qw {

struct PanelOptions {
  double AngleOfAttack = 0.0;      // degrees
  bool CloseTrailingEdge = true;   // "Close Trailing Edge (Default)" selected
  bool CompressibilityOn = false;
  double MachNumber = 0.0;
  bool BatchRun = false;           // a sweep: no progress texts
  bool EllipseBody = false;        // the current airfoil's type code is "ELL"
};

struct PanelRun {
  Outcome report;
  // Set when an ellipse at exactly 0 degrees was analysed at 0.05 degrees: the text the
  // tunnel window's angle box takes (the angle setting itself keeps 0).
  std::string AngleBoxText;
  int ProgressValue = 0;  // the bar's value at the end (interactive runs)
};

// A compressible run needs a Mach number the correction has a meaning at: above 0, below 1.
// Otherwise it is refused with MachRefusal, before anything is touched.
bool MachUsable(double machNumber);
Outcome MachRefusal();

// Uses and refreshes `cache` when given; without one every call builds its system afresh.
PanelRun CalcPanelMethod(PanelState& p, const PanelOptions& o, Progress& progress,
                         PanelSolverCache* cache = nullptr);

namespace panel_internal {
// The geometry kernel's two-argument arc tangent, range (-pi/2, 3pi/2]: arctan(y/x), plus pi
// when x < 0; pi/2, 3pi/2 or 0 on the y axis. The panel angles use it evaluated in single
// precision throughout: the lower panel of a mirrored pair then gets exactly pi - theta (pi in
// single precision) of its upper twin whenever that difference is exact, so a symmetric body
// keeps the equal speeds about its leading edge that the stagnation walk looks for (the
// kernel's double-precision evaluation loses them on a NACA 0012 at zero incidence). The
// influence angle G is a double-precision term.
float ArcTan2(float y, float x);
double ArcTan2d(double y, double x);
}  // namespace panel_internal

}  // namespace qw
