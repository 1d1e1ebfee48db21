#pragma once
// What the importer window does apart from its widgets: the files its list shows, and the
// Shift-drag that pans the shared airfoil view (the zoom box is the shared ZoomBox).
#include <string>
#include <vector>

#include "geometry/plotview.h"

namespace qw {

// The importer's list patterns: its own, and the one the DXF menu command sets.
inline constexpr const char* kImportFilePattern = "*.dat;*.qw;*.dxf";
inline constexpr const char* kDxfFilePattern = "*.DXF";

// Whether a file name matches one of the ';'-separated patterns ('*' any run of characters,
// '?' one character), without regard to case, as the desktop's file lists match.
bool MatchesFilePattern(const std::string& name, const std::string& patterns);

// The names of the regular files in folder that match the patterns, sorted without regard to
// case. False (and no names) when the folder cannot be listed.
bool ListImportFiles(const std::string& folder, const std::string& patterns,
                     std::vector<std::string>& names);

// Shift-drag on the importer's plot: the press keeps the view in row 9 and anchors the drag in
// row 4; each move gives the rubber line to erase and the one to draw; the release moves the
// kept view by the drag, so the drawing follows the mouse. A press and release without a move
// leaves the view as it was.
class ImportPan {
 public:
  explicit ImportPan(PlotViewTable& table) : t_(table) {}

  void Press(float x, float y);
  struct Drag {
    bool draw = false;
    BandRect erase;  // the line last drawn (anchor to the last point)
    BandRect line;   // the new line (anchor to the pointer)
  };
  Drag Move(float x, float y);
  // True when the view moved (regenerate to redraw it).
  bool Release();
  bool Pressed() const { return pressed_; }

 private:
  PlotViewTable& t_;
  bool pressed_ = false;
  bool dragged_ = false;
};

}  // namespace qw
