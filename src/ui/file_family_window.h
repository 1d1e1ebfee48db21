#pragma once
// What the shell's family commands reach inside the two family windows built from files (the
// coordinate importer and the mix-and-match builder), typed instead of found by control name:
// the box describing the file, emptied when the window's load fails, and the importer's file
// frame, whose caption the DXF command changes.
#include <QString>

namespace qw::ui {

class FileFamilyWindow {
 public:
  virtual ~FileFamilyWindow() = default;
  // Empties the file's description (the importer's txtFileInfo, mix-and-match's txtDescription).
  virtual void ClearFileDescription() = 0;
  // The caption of the file frame (the importer's Frame3); windows without one ignore it.
  virtual void SetFileFrameCaption(const QString&) {}
};

}  // namespace qw::ui
