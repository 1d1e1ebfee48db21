#pragma once
// The hidden window the clipboard commands draw the airfoil picture on. It has no code of its
// own: the command loads it, draws into pictureCOPY, puts the picture on the clipboard and
// unloads it again.
#include "airfoils/current_airfoil.h"
#include "ui/mdichild.h"
#include "ui/picturebox.h"

namespace qw {

class frmCOPY : public ui::MdiChild {
  Q_OBJECT
 public:
  static constexpr const char* kName = "frmCOPY";
  // The picture's size in twips; width : height = 1.6, the ratio of the scaled rectangle.
  static constexpr double kPictureWidth = 18000, kPictureHeight = 11250;
  frmCOPY();
  void Form_Load() override;

  ui::PictureBox* pictureCOPY;
};

// Clears the box and draws the closed contour ActiveAirfoilX/Y (point count in element 0) with
// a pen penWidth pixels wide, scaled so that one chord unit is as long in y as in x.
void DrawAirfoilPicture(ui::PictureBox& box, const CurrentAirfoil& airfoil, int penWidth);

}  // namespace qw
