#pragma once
// The NACA 6- and 6A-series thickness forms: half-thickness ordinates of the symmetric
// sections at 26 fixed chord stations, compiled into the program (naca6_forms_data.cpp,
// generated from tests/data/naca6-thickness-forms.csv).
#include "common/array.h"

namespace qw::naca6 {

namespace data {
constexpr int kStations = 26, kForms = 40, kFormsA = 21;
// In % chord, as tabulated.
extern const double kStationsPercent[kStations];
extern const double kFormsPercent[kForms][kStations];    // 63-006 .. 67-021
extern const double kFormsAPercent[kFormsA][kStations];  // 63A006 .. 65A021
}  // namespace data

// Forms per series and the tabulated thicknesses (fractions of chord) of each set. Form k of
// series digit s (3, 4, ...) and thickness index m (1..M) is number M (s - 3) + m.
constexpr int kFormsPerSeries = 8, kFormsPerSeriesA = 7;
constexpr int kSeries = 5, kSeriesA = 3;  // 63..67 and 63A..65A
constexpr double kFormThickness[kFormsPerSeries] = {0.06, 0.08, 0.09, 0.10, 0.12, 0.15, 0.18, 0.21};
constexpr double kFormThicknessA[kFormsPerSeriesA] = {0.06, 0.08, 0.10, 0.12, 0.15, 0.18, 0.21};

// The tables as the thickness step reads them, in fractions of chord, 1-based.
struct Naca6Tables {
  Array<double> NACA6StationX;  // stations 1..26: 0, 0.005, ... 1
  Array2<double> NACA6FormY;    // (form 1..40, station 1..26)
  Array2<double> NACA6AFormY;   // (form 1..21, station 1..26)
};

// The tables, divided down from % chord once; their values never change.
const Naca6Tables& LoadNACA6Tables();

}  // namespace qw::naca6
