/*
 * Connects the two geometry query menu items to handlers that run their query on the application
 * workspace and show the resulting message in an OK box, with the critical icon only when the
 * message asks for it.
 */
#include "geometry/qt/query_menus.h"

#include <QAction>

#include "app/qt/fMainForm.h"
#include "geometry/queries.h"
#include "ui/app.h"

namespace qw {

namespace {
void Show(const QueryMessage& m) {
  // Without dialogs, the message is dropped.
  if (!TheApp().dialogs) return;
  Dlg().MsgBox(m.text, platform::Buttons::OK, m.title,
               m.icon == MessageIcon::Critical ? platform::Icon::Critical : platform::Icon::None);
}
}  // namespace

void mnuNoseRadius_Click() { Show(QueryNoseRadius(WS())); }

void mnuArea_Click() { Show(QueryAreaCgArcLength(WS())); }

void ConnectQueryMenus(fMainForm& form) {
  // A menu item the form lacks is skipped.
  if (QAction* a = form.Menu(QStringLiteral("mnuNoseRadius")))
    QObject::connect(a, &QAction::triggered, &form, [] { mnuNoseRadius_Click(); });
  if (QAction* a = form.Menu(QStringLiteral("mnuArea")))
    QObject::connect(a, &QAction::triggered, &form, [] { mnuArea_Click(); });
}

}  // namespace qw
