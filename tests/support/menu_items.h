#pragma once
// The items of a menu bar that a user can choose: enabled and visible, under enabled menus.
#include <QAction>
#include <QList>
#include <QMenu>

#include <string>
#include <vector>

namespace qw::test {

inline void ReachableMenuItems(const QList<QAction*>& actions, std::vector<std::string>& out) {
  for (QAction* a : actions) {
    if (a->isSeparator() || !a->isEnabled() || !a->isVisible()) continue;
    if (QMenu* m = a->menu())
      ReachableMenuItems(m->actions(), out);
    else
      out.push_back(a->objectName().toStdString());
  }
}

}  // namespace qw::test
