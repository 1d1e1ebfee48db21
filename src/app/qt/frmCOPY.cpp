#include "app/qt/frmCOPY.h"

#include <QPalette>

#include "ui/controls.h"
#include "ui/twips.h"

namespace qw {

frmCOPY::frmCOPY() : MdiChild(kName) {
  SetCaption("Window For Drawing/Copying Airfoil Graphics");
  resize(ui::TwipsToPx(17580 - 120), ui::TwipsToPx(12510 - 420));
  pictureCOPY = ui::Make<ui::PictureBox>(this, "pictureCOPY", 240, 600, kPictureWidth, kPictureHeight);
  // The system's window and window-text colours.
  const QPalette p = palette();
  pictureCOPY->SetBackColor(p.color(QPalette::Base));
  pictureCOPY->SetForeColor(ui::ToRgb(p.color(QPalette::Text)));
  pictureCOPY->SetDrawWidth(3);
}

// The design place; the window itself stays hidden.
void frmCOPY::Form_Load() { Move(60, 450, 17580, 12510); }

}  // namespace qw
