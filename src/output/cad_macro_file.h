#pragma once
// Saving a CAD macro: the user chooses where (a save dialog opening in `folder`), the file is
// written whole or not at all, and the user is told where it went and how to run it in the
// CAD program.
#include <string>

#include "common/outcome.h"
#include "platform/cad_macro.h"
#include "platform/dialogs.h"

namespace qw {

// A file name for a macro about `name` (an airfoil's name): blanks, letters, digits, '-',
// '_' and '.' kept, anything else (path separators among them) made '_'; "Airfoil" when
// nothing is left. Without the extension.
std::string CadMacroBaseName(const std::string& name);

// The message after a macro was written to `path`.
std::string CadMacroWrittenMessage(const platform::CadMacro& macro, const std::string& path);

// Asks for the file (offering `baseName` and the macro's extension in `folder`), writes the
// macro and says where it went. Cancelled when the user cancelled the dialog; Failed when the
// file could not be written (the user has been told; an older file of that name is kept).
Outcome SaveCadMacro(const platform::CadMacro& macro, platform::Dialogs& dialogs,
                     const std::string& folder, const std::string& baseName);

}  // namespace qw
