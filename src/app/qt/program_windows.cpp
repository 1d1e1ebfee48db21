#include "app/qt/program_windows.h"

#include "app/qt/family_registry.h"
#include "app/qt/frmGeometryProperties.h"
#include "app/qt/tool_registry.h"

namespace qw {

void RegisterProgramWindows() {
  static bool done = false;
  if (done) return;
  done = true;
  // Family windows (type code) and tool windows, one line each, as they land.
}

}  // namespace qw
