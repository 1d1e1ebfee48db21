#pragma once
// What the generator windows' tests read: the airfoil parameters, the current contour and its
// name, the construction-parameters window and the texts a plot drew.
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "common/numtext.h"
#include "settings/qt/frmGeometryProperties.h"
#include "support/plot_context.h"
#include "ui/picturebox.h"

namespace qw::test {

struct GeneratorWindowTest : ::testing::Test {
  PlotTestContext ctx;

  SettingsArray& AP() { return ctx.ws.settings.AirfoilParams; }
  const CurrentAirfoil& Airfoil() { return ctx.ws.airfoil; }
  std::string Name() { return AP()(ap::AirfoilName).Str(); }
  frmGeometryProperties* Props() { return ctx.windows.Load<frmGeometryProperties>(); }
  // Points 1..n of the generated contour as x, y pairs.
  std::vector<float> Contour() {
    const int n = static_cast<int>(Airfoil().GeneratedX[0]);
    std::vector<float> v;
    for (int i = 1; i <= n; ++i) {
      v.push_back(Airfoil().GeneratedX[i]);
      v.push_back(Airfoil().GeneratedY[i]);
    }
    return v;
  }
  static bool HasText(const ui::PictureBox* box, const char* text) {
    for (const auto& op : box->DisplayList())
      if (op.kind == ui::DrawKind::Text && op.text == QString::fromUtf8(text)) return true;
    return false;
  }
};

}  // namespace qw::test
