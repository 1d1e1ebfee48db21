#pragma once
// The wing file (.qwf): every input of the wing window, the two view angles, the three export
// paths and a copy of the five stored airfoils, one item per line (CR LF). Real values are
// written times 1000000 so that nearly every number is whole; text items are written as they
// are and read back as whole lines, so a name or path keeps its commas, blanks and quotes.
//
// Reading parses and checks the whole file before anything is used: a file that fails leaves
// the wing, the stored airfoils and their files as they were.
#include <array>
#include <string>
#include <vector>

#include "airfoils/store/stored_airfoils.h"
#include "common/outcome.h"
#include "wing/wing_state.h"

namespace qw::wing {

inline constexpr int kWingFileSlots = 5;       // stored airfoils carried by the file
inline constexpr int kWingFileMaxPoints = 1005;  // most points of a stored airfoil
inline constexpr double kWingFileScale = 1000000.0;

// One stored airfoil as the file carries it.
struct WingFileAirfoil {
  std::string name;
  std::vector<float> x, y;  // points 1..n in contour order, chord 1
};

// The items of the file, in the window's units (feet, degrees, inches for the trailing edge).
struct WingFile {
  std::string name;
  int pitch = 0, yaw = 0;  // view sliders, whole degrees
  double altitude = 0, reynolds = 0, velocity = 0, dihedral = 0, teThickness = 0;
  std::array<double, kWingStationCount> offset{}, incidence{}, chord{}, buttline{};
  std::array<int, kWingStationCount> checkState{};  // 0 unticked, 1 ticked, 2 greyed
  std::array<std::string, kWingFileSlots> chooserEntries;
  std::array<int, kWingStationCount> selection{};  // chooser list index, -1 for none
  int flow3d = 1;
  double oswald = 0, aoa = 0;
  int momentReference = 1;  // 1 root quarter chord, 2 root nose, anything else no transfer
  double vehicleWeight = 0, clMax = 0;
  std::string plot3dPath, cmarcPath, slicePath;
  double sliceButtline = 0;
  int sliceCount = 10, pointTotal = 71;  // sections between airfoils, chordwise points
  std::array<WingFileAirfoil, kWingFileSlots> airfoils;
};

// The five stored airfoils into / out of the file's blocks.
void CopyStoredAirfoils(const StoredAirfoils& stored, WingFile& file);
void CommitStoredAirfoils(const WingFile& file, StoredAirfoils& stored);

// The lines of the file (without line ends).
std::vector<std::string> WingFileLines(const WingFile& file);

// Parses the lines of a wing file. Every value is checked with its box's rule
// (wing/wing_inputs.h) and every coordinate with the store reader's, so that a file read
// without fault can be taken by the window and the stored airfoils. A failure (a number
// missing or unreadable, a value out of its range, more than 1005 points, the file ending
// early) names the line and what was wrong; `file` is then unspecified and must not be used.
Outcome ParseWingFile(const std::vector<std::string>& lines, WingFile& file);

// Reads and parses the file at `path` (error 53 when it cannot be opened).
Outcome ReadWingFile(const std::string& path, WingFile& file);

// Writes the file through a temporary file renamed over the target. A wing the reader would
// refuse is not written: the failure says which item and why.
Outcome WriteWingFile(const std::string& path, const WingFile& file);

// The store files of the file's five airfoils (title = name, shift 6), written each through
// a temporary file; the first failure is reported.
Outcome WriteWingFileStore(const WingFile& file, const std::string& dataFolder);

}  // namespace qw::wing
