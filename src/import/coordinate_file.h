#pragma once
// Reading a coordinate file into raw points: the DAT layout (Selig-style, one title line and
// x y pairs; or Lednicer-style, two surface blocks after a line of their point counts), the
// program's own qw layouts, and the points of a DXF drawing. Also the removal of exact repeats.
//
// Every reader fills a fresh PointSet and reports through its Outcome; a caller publishes the
// points only when the whole file was read, so a file that cannot be opened, holds no point,
// breaks off or holds more points than the arrays take never leaves half a file behind.
#include <string>
#include <vector>

#include "common/array.h"
#include "common/outcome.h"
#include "geometry/current_airfoil.h"

namespace qw {

// Raw points 1..Count of X/Y (0..kMaxRawPoints); element 0 is not read.
struct PointSet {
  PointSet() : X(0, kMaxRawPoints), Y(0, kMaxRawPoints) {}
  Array<float> X, Y;
  int Count = 0;
};

enum class CoordinateLayout {
  None,       // nothing read: the file failed before its layout was known
  Refused,    // an extension the importer does not read
  SeligDat,   // title (or none) and x y pairs in contour order
  LednicerDat,// title, the two counts, the upper then the lower surface from the leading edge
  TwoBlockDat,// title, the two surfaces each from the leading edge, without a counts line
  QwSave,     // the qw layout the airfoil save writes
  Dxf,
};

struct CoordinateFile {
  Outcome outcome;
  CoordinateLayout layout = CoordinateLayout::None;
  std::string title;  // the notes text: the file's title, or "Imported_" + name for a DXF
  PointSet points;
  // What the user should know about a file that was read (lines not read, a value without its
  // partner, which drawing entity was taken): sentences for the notes, in file order.
  std::vector<std::string> notes;
};

// The refusal of an extension the importer does not read, and its title (with its period).
inline constexpr const char* kRefusedExtensionMessage =
    "Only files with *.DAT, *.QW, and *.DXF filename extentions can be imported.";
inline constexpr const char* kRefusedExtensionTitle = "Message From Quillworth.";

// Reads the file at path by its extension: "DAT" and "IMP" (any case) as DAT, ".QW" as the qw
// save layout, "DXF" as DXF; any other extension is refused (layout Refused, the message
// above, nothing opened). A DXF file's title is "Imported_" followed by the file's name.
CoordinateFile ReadCoordinateFile(const std::string& path);

// The single layouts, whatever the extension (the mix-and-match builder reads DAT files).
//
// DAT: the first line is the title, unless it holds exactly two numbers (the file has no title:
// that line is its first point and the title is the file's name). Further lines before the
// first line of numbers are header comments and are skipped. The numbers then form one stream
// of x y pairs; the first line after them that is not numbers ends the reading (a credit line,
// a web address), keeping every complete point, and the notes say how many lines were not read;
// an unpaired last value is dropped with a note. A stream that starts with two counts matching
// the blocks after them (Lednicer), or that runs twice from the leading edge to the trailing
// edge without counts, holds the upper then the lower surface, each from the leading edge: the
// contour is put together from the upper trailing edge round the nose.
//
// DXF: the entities of the drawing (its ENTITIES section, or the whole file without sections)
// are read one by one as point carriers: an LWPOLYLINE, a POLYLINE with its VERTEX entities
// (not its own header point), a SPLINE, LINE entities joined end to end, a run of POINT
// entities. Of several the airfoil is taken: the one with the most points whose extent is
// longer in x than in y, never a four-cornered rectangle (a frame); the notes name it and how
// many entities were passed over. A file that ends without its EOF line keeps the points up to
// its end, with a note.
CoordinateFile ReadDatFile(const std::string& path);
CoordinateFile ReadQwSaveFile(const std::string& path);
CoordinateFile ReadDxfFile(const std::string& path);

// Removes exact repeats from points 1..count: of equal points the first stays where it is and
// every later one goes, the rest moving down in order; points at the largest x are never
// removed (a closed contour starts and ends at its trailing edge). Returns how many went.
int RemoveDuplicatePoints(int& count, Array<float>& x, Array<float>& y);

}  // namespace qw
