/*
 * A failed resample status becomes an OK message box under the application title.
 */
#include "geometry/qt/resample_messages.h"

#include "platform/dialogs.h"
#include "ui/app.h"

namespace qw {

bool ReportResample(const ResampleStatus& st) {
  if (st.ok()) return true;
  if (TheApp().dialogs)
    Dlg().MsgBox(st.outcome.message, platform::Buttons::OK, kApplicationTitle, platform::Icon::None);
  return false;
}

}  // namespace qw
