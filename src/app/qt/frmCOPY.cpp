#include "app/qt/frmCOPY.h"

#include <QPalette>

#include <algorithm>

#include "common/numtext.h"

#include "ui/twips.h"

namespace qw {

frmCOPY::frmCOPY() : MdiChild(kName) {
  SetCaption("Window For Drawing/Copying Airfoil Graphics");
  resize(ui::TwipsToPx(17580 - 120), ui::TwipsToPx(12510 - 420));
  pictureCOPY = new ui::PictureBox(this);
  pictureCOPY->setObjectName("pictureCOPY");
  ui::PlaceTwips(pictureCOPY, 240, 600, kPictureWidth, kPictureHeight);
  // The system's window and window-text colours.
  const QPalette p = palette();
  pictureCOPY->SetBackColor(p.color(QPalette::Base));
  pictureCOPY->SetForeColor(p.color(QPalette::Text));
  pictureCOPY->SetDrawWidth(3);
}

// The design place; the window itself stays hidden.
void frmCOPY::Form_Load() { Move(60, 450, 17580, 12510); }

void DrawAirfoilPicture(ui::PictureBox& box, const CurrentAirfoil& airfoil, int penWidth) {
  box.Cls();
  box.SetDrawWidth(penWidth);
  box.Scale(-0.05, 0.34375, 1.05, -0.34375);
  const Array<float>& x = airfoil.ActiveAirfoilX;
  const Array<float>& y = airfoil.ActiveAirfoilY;
  // A count beyond the arrays draws the points they hold.
  const int n = std::min(static_cast<int>(num::IntPart(x[0])), x.hi());
  for (int i = 2; i <= n; ++i) box.Line(x[i - 1], y[i - 1], x[i], y[i]);
  if (n >= 2) box.Line(x[n], y[n], x[1], y[1]);
}

}  // namespace qw
