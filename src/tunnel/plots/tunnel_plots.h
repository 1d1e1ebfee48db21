#pragma once
// The result plots of a tunnel run: pressure coefficient (DrawCP), velocity ratio (DrawV),
// boundary-layer thickness (DrawBL) in one shared frame, and the transition marks
// (DrawTransition) laid over all three. Each routine draws on the canvas it is given from the
// tunnel arrays of the workspace and the window's options passed in; failures come back as
// the message text the window shows.
#include <array>
#include <optional>
#include <string>

#include "airfoils/store/stored_airfoils.h"
#include "geometry/current_airfoil.h"
#include "settings/settings.h"
#include "tunnel/plots/plot_palette.h"
#include "tunnel/solver/tunnel_state.h"

namespace qw::plots {

// The shared state the plots read: the run's arrays and settings, and the bodies the airfoil
// chooser picks from (their point counts).
struct TunnelPlotData {
  TunnelState& tunnel;  // DrawCP and DrawV also record the smallest Cp and the critical Cp
  const SettingsArray& tunnelParams;
  const CurrentAirfoil& airfoil;  // chooser index 5
  const StoredAirfoils& stored;   // chooser 0..4
};

// What the plots read of the tunnel window's controls.
struct TunnelPlotOptions {
  int chosenAirfoil = 5;               // cmbChosenAirfoil index: 0..4 stored slot, 5 current
  bool showAirfoil = true;             // chkShowAirfoil
  bool showCOP = true;                 // chkShowCOP
  bool showMRC = true;                 // chkShowMRC
  // Centre of pressure in percent of chord as shown in txtCOP; empty when the box holds no
  // number ("EMPTY" before the coefficients first wrote it), which fails the plot where the
  // marker is to be drawn.
  std::optional<double> centerOfPressure;
  // txtCOP left blank by the coefficients: zero lift has no centre of pressure, so there is
  // no marker to draw and nothing fails.
  bool centerOfPressureBlank = false;
  bool compressibility = false;        // chkMACH
  std::string machText;                // txtMACH
  bool displacementThickness = false;  // optBLdelta1 selected (else the momentum thickness)
};

// The texts DrawCP writes into the window's summary boxes.
struct CpSummary {
  std::string txtMINCP, txtMAXCP, txtMaxV;
};

// Number of panels of the run's body from the airfoil chooser (error 9 for an index outside
// 0..5).
int PlotPanelCount(const CurrentAirfoil& airfoil, const StoredAirfoils& stored, int chosenAirfoil);

// The six lines of the information box.
std::array<std::string, 6> InfoBoxLines(double angleOfAttack, double reynolds, bool compressible,
                                        double mach, double cl, double cm, double cd);

// Far levels of the pressure and velocity axes.
double PressureFarLevel(double smallestCp);
double VelocityFarLevel(double largestV);

// "Transition Start=42.50%" and "Turbulent Start=..." for a station x (chord fraction).
std::string TransitionStartLabel(float x);
std::string TurbulentStartLabel(float x);

// The thickness of station j of surface s scaled for display by the square root of the
// Reynolds number, as the plot shows it; the shared arrays stay in chord fractions.
float DisplayThickness(float chordFraction, double reynolds);

// Each returns the failure message, or nothing when the plot was drawn completely.
// DrawCP also fills `summary` (written before any failure after the scan) and MinimumCp.
std::optional<std::string> DrawCP(Canvas& pic, const TunnelPlotData& d, const TunnelPlotOptions& opt,
                                  CpSummary* summary);
// DrawV recomputes CriticalCp from the Mach text when compressibility is ticked.
std::optional<std::string> DrawV(Canvas& pic, const TunnelPlotData& d, const TunnelPlotOptions& opt);
// DrawBL scales the thicknesses for display only; drawing it again shows the same numbers.
std::optional<std::string> DrawBL(Canvas& pic, const TunnelPlotData& d,
                                  const TunnelPlotOptions& opt);
std::optional<std::string> DrawTransition(Canvas& picCP, Canvas& picV, Canvas& picBL,
                                          const BLState& bl);

}  // namespace qw::plots
