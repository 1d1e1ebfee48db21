#pragma once
// The five stored airfoils' files (MyAirfoil0.qw .. MyAirfoil4.qw in the data folder, in the qw
// store layout), their default content, and the default camber file.
#include <string>
#include <vector>

#include "airfoils/store/stored_airfoils.h"
#include "common/outcome.h"
#include "geometry/current_airfoil.h"

namespace qw {

inline constexpr int kStoredSlots = 5;      // slots 0..4 are read
inline constexpr int kStoreFilesWritten = 6;  // the default writer also writes MyAirfoil5
inline constexpr int kStoreShift = 6;
inline constexpr int kMaxStoredPoints = 1005;
inline constexpr const char* kDefaultStoreTitle = "NACA 2412";
inline constexpr const char* kCamberFileName = "MyNewCamberLine.cam";

// The default stored airfoil: 21 points from the upper trailing edge around the leading edge
// to the lower trailing edge.
inline constexpr int kDefaultStorePoints = 21;
extern const float kDefaultStoreX[kDefaultStorePoints];
extern const float kDefaultStoreY[kDefaultStorePoints];

// The airfoil choosers of the tunnel and the tools: index k of 0..4 is "MyAirfoil_" & (k + 1)
// & ": " & the stored name, index 5 the current airfoil.
inline constexpr const char* kCurrentAirfoilEntry = "Most  Recent  Active  Airfoil";
std::string AirfoilChooserEntry(const StoredAirfoils& st, int index);

// DataFolder / "MyAirfoil<k>.qw".
std::string StoreFilePath(const std::string& dataFolder, int k);

// A point field: v * 10^shift rounded to a whole number, at least seven digits, zero-padded,
// the minus sign in front ("0500000", "-0017500").
std::string QwPointField(double v, int shift = kStoreShift);
// The N + 8 lines of a store file (written with WriteTextFileReplacing); countLine is the
// count's line as it is written (" 21 " for a number, the text itself for a count held as text).
std::vector<std::string> QwStoreLines(const std::string& title, const std::string& countLine,
                                      const float* x, const float* y, int n,
                                      int shift = kStoreShift);

// Writes the six default store files into the data folder and, while there is no current
// airfoil, puts the default contour into the active pair. A failure names the first file that
// could not be written.
Outcome WriteDefaultStoreFiles(CurrentAirfoil& airfoil, const std::string& dataFolder);

// The default camber file's 38 lines, and its writer.
std::vector<std::string> DefaultCamberLines();
Outcome WriteDefaultCamberFile(const std::string& dataFolder);

// The reader's rule for a coordinate: within single precision.
bool StoreCoordinateInRange(double v);
// Whether a coordinate, written into a store file, reads back within that rule.
bool StoreKeepsCoordinate(float v);

// Reads one store file into slot k of the stored-airfoil arrays. A failure names the first
// fault (missing file, missing line, a count or coordinate that is no number, a count outside
// 0..1005); what was read before the fault stays in the arrays.
Outcome ReadStoreFile(const std::string& path, StoredAirfoils& st, int k);

struct StoreLoadResult {
  Outcome outcome;               // failed: a slot was damaged or a default could not be written;
                                 // the message names each such slot and what became of its file
  bool defaultsWritten = false;  // some slot took the default airfoil
  bool writeFailed = false;      // a default file could not be written
  std::vector<int> damagedSlots; // slots whose file existed but could not be read
  std::vector<int> missingSlots; // slots whose file was missing while others were there
};
// Reads slots 0..4, each on its own. A missing file takes the default airfoil and is written
// with it (reported unless every file is missing, as at a first start). A damaged file
// (unreadable, a line missing, a count, shift or coordinate that is no number or out of range)
// is kept aside as <file>.unreadable, and only that slot takes and writes the default; the
// slots read without fault are never touched. When any slot took the default, MyAirfoil5.qw and
// the camber file are written where they are missing, and the default goes into the active
// pair only when there is no current airfoil yet: a repair never replaces the user's airfoil.
StoreLoadResult LoadStoredAirfoils(StoredAirfoils& stored, CurrentAirfoil& airfoil,
                                   const std::string& dataFolder);

}  // namespace qw
