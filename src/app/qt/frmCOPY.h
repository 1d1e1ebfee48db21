#pragma once
// The hidden window the clipboard commands draw the airfoil picture on. It has no code of its
// own: the command loads it, draws into pictureCOPY, puts the picture on the clipboard and
// unloads it again. The drawing is DrawAirfoilPicture (geometry/airfoil_drawing.h).
#include "geometry/airfoil_drawing.h"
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

}  // namespace qw
