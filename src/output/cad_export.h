#pragma once
// What the three CAD exports of the airfoil share: the unit list of their dialogs, the chord
// check, and what the exports need of the program around them.
#include <functional>
#include <string>

#include "common/array.h"
#include "platform/clock.h"
#include "platform/dialogs.h"

namespace qw {

// The unit list of both CAD dialogs, in list order.
inline constexpr const char* kCadUnitItems[] = {"INCHES", "FEET", "YARDS", "millimeters",
                                                "centimeters", "meters", "NO_UNITS"};
inline constexpr int kCadUnitCount = 7;

// The factor (single precision) that turns one unit of the list item `index` into millimetres
// (the CATIA dialog) or metres (the SolidWorks and Rhinoceros dialog); 1 for NO_UNITS and for
// no selection (any other index).
float CadUnitMillimetres(int index);
float CadUnitMetres(int index);

inline constexpr const char* kCadChordMessage = "The Chordlength must be a positive non-zero number.";

// A chord box's number: true with the value when the text is a number greater than zero that
// a single-precision value holds (not beyond its largest, not so small it rounds to zero).
// The value itself keeps double precision.
bool ChordNumber(const std::string& text, double& chord);
// The chord typed into a CAD dialog, by that check, in single precision.
bool CadChord(const std::string& text, float& chord);

// Which export the CAD dialog's "SEND!" runs, by the dialog's caption: SolidWorks when the
// caption in capitals holds "SOLIDWORKS", else Rhinoceros when it holds "Rhino" (this letter
// case), else none.
enum class CadTarget { None, SolidWorks, Rhinoceros };
CadTarget CadExportTarget(const std::string& caption);

// What an export needs of the program around it.
struct CadHost {
  platform::Dialogs& dialogs;
  platform::Sleeper& sleeper;
  platform::RandomSource& random;
  std::function<void()> doEvents = [] {};     // let pending window events through once
  std::function<void()> showNotice = [] {};   // the CATIA export's notice window
  std::function<void()> closeNotice = [] {};
};

// The number of contour points to send: element 0 of `x` rounded, within the array.
int CadPointCount(const Array<float>& x);

// Runs a call whose failure the export passes over; returns whether it failed.
template <class F>
bool SkipFailure(F&& call) {
  try {
    call();
    return false;
  } catch (const QwError&) {
    return true;
  }
}

}  // namespace qw
