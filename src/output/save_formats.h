#pragma once
// Saving the current airfoil (GeneratedX/GeneratedY scaled by a chord) in the ten file layouts
// other programs read, the save dialog's format table, its extension swap and browse filter.
#include <string>
#include <vector>

#include "common/box_number.h"
#include "common/outcome.h"
#include "geometry/current_airfoil.h"
#include "settings/settings.h"

namespace qw {

// The save-format code: the index of the save dialog's format list.
enum SaveFormatCode {
  kSaveDat = 0, kSaveQw, kSaveDxf, kSaveGridgen, kSaveVellum, kSaveMicroTunnel, kSaveCmarc,
  kSaveMses, kSaveFun2d, kSaveRccad,
};
inline constexpr int kSaveFormatCount = 10;

struct SaveFormat {
  const char* caption;            // the format list's entry
  const char* letters;            // what the extension swap appends
  const char* filterDescription;  // the browse filter's pair
  const char* filterPattern;
};
// Indexed by SaveFormatCode.
extern const SaveFormat kSaveFormats[kSaveFormatCount];

// "Description|pattern|" for each layout in order (the string ends with "|").
std::string SaveFilterString();

// Keeps a file name's extension in step with the chosen layout: a recognised tail (".DAT",
// ".QW", ".DXF", ".SPL", ".SHP", ".SD", ".MSE", ".F2D", ".XY", any case) is cut after its point,
// then the layout's letters are appended; no point is added where no tail matched
// ("C:\wing" with DXF gives "C:\wingDXF"). A code outside 0..9 leaves the name unchanged.
std::string SwapSaveExtension(const std::string& name, int code);

// The texts of the boxes that give some layouts their title: the importer's information box
// (its title line), the mix-and-match description, the deformable airfoil's name.
struct SaveTitleBoxes {
  std::string importInfo;
  std::string mixDescription;
  std::string deformName;
};

// The lines of one layout (without line ends) for the contour points 1..n of x and y, already
// scaled to the chord (single precision). A code outside 0..9 gives no line.
struct ScaledContour {
  std::vector<float> x, y;  // 1..n, element 0 unused
  double chord = 1.0;
  int n() const { return static_cast<int>(x.size()) - 1; }
};
std::vector<std::string> SaveFileLines(int code, const ScaledContour& c, const SettingsStore& settings,
                                       const SaveTitleBoxes& boxes);

// Writes GeneratedX/GeneratedY, scaled by the chord box's number, in layout `code` to `path`.
// The chord must be a number above zero; the file is written beside the target and renamed over
// it, so a failure leaves an existing file whole. A code outside 0..9 writes nothing and is
// not a failure. A failure carries the message to show.
Outcome SaveAirfoilFile(const BoxNumber& chordBox, const std::string& path, int code,
                        const CurrentAirfoil& airfoil, const SettingsStore& settings,
                        const SaveTitleBoxes& boxes);

// The airfoil title of the DAT and RCCAD layouts and of FUN2D, by the type code.
std::string SaveTitle(const SettingsStore& settings, const SaveTitleBoxes& boxes);
std::string Fun2dTitle(const SettingsStore& settings, const SaveTitleBoxes& boxes);
// The FUN2D grid-generator input (code 8).
std::vector<std::string> Fun2dLines(const ScaledContour& c, const std::string& title);

}  // namespace qw
