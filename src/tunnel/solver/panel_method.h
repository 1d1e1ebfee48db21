#pragma once
// The linear-vortex panel method: closes the trailing edge of the working body when asked,
// solves for the node vortex strengths with a Kutta condition, and gives each panel's surface
// speed and pressure coefficient, the compressibility correction and the stagnation panel.
#include <string>
#include <vector>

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
// The geometry kernel's two-argument arc tangent, range (-pi/2, 3pi/2], in double precision for
// the influence angle G: arctan(y/x), plus pi when x < 0; pi/2, 3pi/2 or 0 on the y axis.
double ArcTan2d(double y, double x);

// LU factors of the row-major N x N matrix `a` in place, with partial pivoting (the first of
// equal magnitudes wins): unit-lower multipliers below the diagonal, pivot[k] the row taken
// for column k. Raises Overflow on a zero pivot column with rows below it or a factor that is
// not finite; singularColumn is the last column of zero pivot (0: none).
void Factorise(std::vector<float>& a, int N, std::vector<int>& pivot, int& singularColumn);

// False keeps the method to its narrower vector kernels where the machine has wider ones (they
// give the same bits: tests compare them).
void AllowWideVectors(bool allowed);
// Whether the sixteen-lane kernels run (the machine has them and they are allowed).
bool WideVectorsInUse();

// The system matrix AN (unfactorised, into c.LU) and the tangential matrix of the body as it
// stands (no trailing-edge closing); raises as the run would.
void BuildSystemOf(PanelState& p, PanelSolverCache& c);
}  // namespace panel_internal

}  // namespace qw
