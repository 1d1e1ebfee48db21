#pragma once
// Start-up: the data folder, the settings (read, or the defaults at a first start together
// with the sample chord-station list), version and title, the splash, the decimal-separator
// test, the main window and the plot views. The platform services and the workspace must be
// in TheApp() before it runs.
#include <string>

namespace qw {

class fMainForm;

// Runs start-up with the data folder made under dataBase and default user paths built on
// home. Returns the main window (hidden; the splash shows it), owned by the caller, or null
// when start-up could not go on (the user has been told).
fMainForm* Main(const std::string& dataBase, const std::string& home);

// Makes the application hold the number format with the user's locale's decimal separator.
void UseLocaleDecimalSeparator();

// The decimal-separator test: sets the number texts' separator from the locale and
// DecimalPointFlag; with a decimal comma beeps three times and warns when atStart, beeps once
// otherwise. Returns whether the locale writes a decimal point.
bool CheckDecimalSeparator(bool atStart);

}  // namespace qw
