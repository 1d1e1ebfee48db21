// The control kit shows the program's texts as written: the sources are UTF-8, so a caption with
// a degree sign or a middle dot reaches the screen as that one character, never as the two
// characters of its UTF-8 bytes read one by one.
#include "ui/controls.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace qw::ui {
namespace {

TEST(ControlKit, CaptionsKeepTheirNonAsciiCharacters) {
  QWidget parent;
  const char* degrees = "\u00B0F";
  const char* second = "(X/C)\u00B7d\u00B2Y/dX\u00B2";
  // The expected texts are built from their code points, not from the same bytes.
  const QString degreesShown = QString(QChar(0x00B0)) + u'F';
  const QString secondShown = QStringLiteral("(X/C)") + QChar(0x00B7) + u'd' + QChar(0x00B2) +
                              QStringLiteral("Y/dX") + QChar(0x00B2);
  EXPECT_EQ(MakeLabel(&parent, "lbl", degrees, 0, 0, 600, 255)->text(), degreesShown);
  EXPECT_EQ(MakeLabel(&parent, "lbl2", second, 0, 0, 1600, 255)->text(), secondShown);
  EXPECT_EQ(MakeButton(&parent, "btn", degrees, 0, 0, 600, 255)->text(), degreesShown);
  EXPECT_EQ(MakeCheck(&parent, "chk", degrees, 0, 0, 600, 255)->text(), degreesShown);
  EXPECT_EQ(MakeFrame(&parent, "frm", second, 0, 0, 1600, 600)->title(), secondShown);
  EXPECT_EQ(MakeValueBox(&parent, "txt", degrees, 0, 0, 600, 255)->text(), degreesShown);
  EXPECT_EQ(secondShown.size(), 13);  // one character each for the dot and the squares
}

}  // namespace
}  // namespace qw::ui
