#pragma once
// The steps the main window's airfoil-family commands share (fMainForm::FamilyCommand): prepare
// the desktop for a new family (NormalizeValuesForm) and re-apply an open meanline tool
// (RedoCamberOptional). The family windows themselves are registered in family_registry.h.
#include <functional>

namespace qw {

// Closes the current family's window and the construction-parameters window, resets the
// shared airfoil view, enables the store buttons, opens the construction-parameters window with
// the stored-airfoils window 4500 twips below it, and enables TOOLS_geometry and CAD_Export.
void NormalizeValuesForm();
// Its last steps, which the wing tool's commands take too: the construction-parameters window
// (loaded when it is not) with the stored-airfoils window 4500 twips below it, and
// TOOLS_geometry and CAD_Export enabled.
void ShowConstructionAndStore();

// Lets pending events through, then re-applies the meanline tool's modification when the tool
// is open. The tool installs how (SetMeanlineReapply: empty its action box txtCAMBER, then
// ModifyMeanline); without it nothing more happens. SetMeanlineReapply returns the one it
// replaces.
void RedoCamberOptional();
std::function<void()> SetMeanlineReapply(std::function<void()> reapply);

}  // namespace qw
