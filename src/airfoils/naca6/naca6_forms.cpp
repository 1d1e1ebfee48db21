/*
 * Turns the compiled percent-chord thickness-form data into 1-based fraction-of-chord tables. The
 * tables are built once, on the first call to LoadNACA6Tables, and held in a function-local
 * static.
 */
#include "airfoils/naca6/naca6_forms.h"

namespace qw::naca6 {

namespace {
Naca6Tables Build() {
  Naca6Tables t;
  t.NACA6StationX.Redim(0, 50);
  t.NACA6FormY.Redim(0, data::kForms, 0, data::kStations);
  t.NACA6AFormY.Redim(0, data::kFormsA, 0, data::kStations);
  // Only indices 1..kStations are filled. Row k of each table takes data row k - 1.
  for (int j = 1; j <= data::kStations; ++j) t.NACA6StationX[j] = data::kStationsPercent[j - 1] / 100.0;
  for (int k = 1; k <= data::kForms; ++k)
    for (int j = 1; j <= data::kStations; ++j)
      t.NACA6FormY(k, j) = data::kFormsPercent[k - 1][j - 1] / 100.0;
  for (int k = 1; k <= data::kFormsA; ++k)
    for (int j = 1; j <= data::kStations; ++j)
      t.NACA6AFormY(k, j) = data::kFormsAPercent[k - 1][j - 1] / 100.0;
  return t;
}
}  // namespace

const Naca6Tables& LoadNACA6Tables() {
  static const Naca6Tables tables = Build();
  return tables;
}

}  // namespace qw::naca6
