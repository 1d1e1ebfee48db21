#pragma once
// The five stored airfoils' files (MyAirfoil0.qw .. MyAirfoil4.qw in the data folder, in the qw
// store layout), their default content, and the default camber file.
#include <string>
#include <vector>

#include "airfoils/store/stored_airfoils.h"

namespace qw {

struct Workspace;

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

// Writes the six default store files and puts the default contour into the active pair
// (ActiveAirfoilX/Y 1..21, 21 in element 0). False with the reason when a file failed.
bool WriteDefaultStoreFiles(Workspace& ws, std::string* error = nullptr);

// The default camber file's 38 lines, and its writer.
std::vector<std::string> DefaultCamberLines();
bool WriteDefaultCamberFile(const std::string& dataFolder, std::string* error = nullptr);

// Reads one store file into slot k of the stored-airfoil arrays. False with the reason at the
// first fault (missing file, missing line, a count or coordinate that is no number, a count
// outside 0..1005); what was read before the fault stays in the arrays.
bool ReadStoreFile(const std::string& path, StoredAirfoils& st, int k, std::string* error = nullptr);

struct StoreLoadResult {
  bool ok = true;
  bool defaultsWritten = false;  // the default writer ran
  bool writeFailed = false;      // when !ok: the default writer itself failed
  std::string error;             // when !ok: why the second reading failed too
};
// Reads slots 0..4. At the first fault the default store (six files and the camber file) is
// written and the slots are read again, once; a second fault is reported in the result.
// A failure of the default writer itself is reported too.
StoreLoadResult LoadStoredAirfoils(Workspace& ws);

}  // namespace qw
