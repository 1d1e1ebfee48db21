#pragma once
// The settings slots that computations read as numbers, with the values they can use. A value
// typed into a window is checked against this table where it is entered, and the slots read
// from the settings file are checked once at start-up, so that one bad text can neither fail
// every later run nor survive a restart.
#include <string>
#include <vector>

#include "settings/settings.h"

namespace qw {

enum class SlotArray { General, Airfoil, Tunnel, Wing };

struct NumericSlot {
  SlotArray array;
  int slot;
  const char* label;  // the caption the user knows the value by
  double lo, hi;      // inclusive
};

// The table entry of a slot, or null when no computation reads it as a number.
const NumericSlot* FindNumericSlot(SlotArray array, int slot);

// Whether `text` is a number within the slot's range; `value` takes it. Otherwise `message`
// says what the slot takes ("The Highest Angle must be a number from -90 to 90.").
bool CheckSlotEntry(SlotArray array, int slot, const std::string& text, double& value,
                    std::string& message);

// Resets every numeric slot that holds no number, or one out of its range, to its default,
// and returns what was reset, one "label (array slot)" each, in table order.
std::vector<std::string> ResetUnusableNumericSlots(SettingsStore& s);

}  // namespace qw
