#pragma once
// The airfoil-family commands of the main window's Airfoil and New Airfoil menus: prepare the
// desktop for a new family (NormalizeValuesForm), record its type code and designation, open
// its window, and re-apply an open meanline tool (RedoCamberOptional).
//
// A family connects its menu item and the New Airfoil twin once, for example:
//   ConnectFamilyCommand<NACA4>(form, "mnuNACA4", "mnuNACA4new", "N4", 2412);
#include <QAction>

#include <functional>

#include "app/qt/fMainForm.h"
#include "ui/app.h"
#include "ui/mdichild.h"

namespace qw {

// Closes the current family's window and the construction-parameters window, resets the
// shared airfoil view, enables the store buttons, opens the construction-parameters window with
// the stored-airfoils window 4500 twips below it, and enables TOOLS_geometry and CAD_Export.
void NormalizeValuesForm();

// Lets pending events through, then re-applies the meanline tool's modification when the tool
// is open. The tool installs how (SetMeanlineReapply); without it nothing more happens.
void RedoCamberOptional();
void SetMeanlineReapply(std::function<void()> reapply);

// Steps 1 and 2 of a family command: NormalizeValuesForm, then the type code and designation.
void BeginFamily(const char* typeCode, long designation);

template <class W>
void FamilyCommand(const char* typeCode, long designation) {
  BeginFamily(typeCode, designation);
  if (!TheApp().windows) return;
  W* w = TheApp().windows->Load<W>();  // its load generates the airfoil
  w->Show();
  w->Refresh();
  RedoCamberOptional();
}

template <class W>
void ConnectFamilyCommand(fMainForm& form, const char* item, const char* twin, const char* typeCode,
                          long designation) {
  for (const char* name : {item, twin})
    if (QAction* a = form.Menu(QString::fromLatin1(name)))
      QObject::connect(a, &QAction::triggered, &form,
                       [typeCode, designation] { FamilyCommand<W>(typeCode, designation); });
}

}  // namespace qw
