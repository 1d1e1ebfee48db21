#pragma once
// The chord-station redistribution: a master airfoil (a stored one or the current one) is cut
// at its leading edge and evaluated, by straight-line interpolation between the two contour
// points that bracket each station, at the chord stations of a station list (.x_list): along
// the upper part from the trailing edge to the leading edge, then along the lower part back.
// The result lives only in its window: its plot marks and its spreadsheet sheet.
//
// The station list: a title line that does not read as a number, then chord positions in any
// unit (blanks, commas and line ends separate them, '.' is the decimal separator), ended by
// 999 or by the end of the file; at most 1000 values are read. The values are mapped onto
// 0..1 by (v - min) / (max - min), so the first listed value is the leading edge and the last
// the trailing edge, whatever the unit.
#include <string>
#include <string_view>
#include <vector>

#include "airfoils/store/stored_airfoils.h"
#include "common/array.h"
#include "common/canvas.h"
#include "common/outcome.h"
#include "geometry/current_airfoil.h"
#include "platform/spreadsheet.h"

namespace qw {

inline constexpr int kMaxXListValues = 1000;
inline constexpr double kXListEnd = 999.0;
inline constexpr int kCurrentAirfoilChoice = 5;  // the chooser's "Most  Recent  Active  Airfoil"

inline constexpr const char* kXListMessageTitle = "Message From Quillworth.";
inline constexpr const char* kXListNameMessage =
    "You must make sure that a proper X_List filename is shown in the filename box.  To see what "
    "one looks like, push the Help button.";
inline constexpr const char* kXListTitleMessage =
    "The first line of the X_List file must be a title.  The last line must contain the number "
    "999.  Please 'View File' to ensure this is the case.";

struct XList {
  std::string Title;
  std::vector<float> Values;  // in the order listed, without the closing 999
};

// Reads a station list's text (`path` names it in messages). Fails with the title message
// when the first line reads as a number, and with a message naming the file and the value when
// a value is no number a single-precision value can hold.
Outcome ParseXList(std::string_view text, const std::string& path, XList& out);
// The same from a file: an empty name gives the file-name message; a missing or unreadable
// file is reported with its name.
Outcome ReadXList(const std::string& path, XList& out);

// The master's contour, points 1..Count (upper trailing edge, leading edge, lower trailing
// edge), and its name, which titles the sheet.
struct MasterAirfoil {
  std::string Name;
  int Count = 0;
  Array<float> X, Y;
};

// Chooser index 0..4: stored slot k; 5: the current airfoil (ActiveAirfoilX/Y, named
// currentName). Any other index has no master and is reported.
Outcome ChooseMaster(int index, const CurrentAirfoil& airfoil, const StoredAirfoils& stored,
                     const std::string& currentName, MasterAirfoil& out);

struct Redistribution {
  int Split = 0;  // the last upper-part station (the leading-edge station of an ascending list)
  int Count = 0;  // 2L - 1 stations, 0 for an empty list
  Array<float> X, Y;  // stations 1..Count
};

// Every value of the list against every point of the master. Fails, saying why, when the
// master does not run from an upper trailing edge around a leading edge to a lower one.
Outcome Redistribute(const MasterAirfoil& master, const std::vector<float>& values,
                     Redistribution& out);

// The plot in its fixed view: grid, events let through once (false, nothing more drawn, when
// the box went away), the master's open outline in black and a red circle at every station.
bool DrawRedistribution(draw::Canvas& box, const MasterAirfoil& master, const Redistribution& r);

// The sheet "AIRFOIL" of a new workbook: A1 the master's name, the headers "INDEX", "X_Coord",
// "Y_Coord" in row 2, row k + 2 = k, X(k), Y(k) with B and C in "#0.000000".
void ExcelCoordinateSheet(Workbook& book, const std::string& title, const Redistribution& r);

}  // namespace qw
