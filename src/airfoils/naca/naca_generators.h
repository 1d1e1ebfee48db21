#pragma once
// The five analytic NACA generators. Each takes its window's values and the construction
// parameters as an options struct, builds the section through the shared pipeline, and
// publishes it into the workspace only when the whole build succeeded.
#include <string>

#include "airfoils/naca/naca_laws.h"
#include "airfoils/naca/naca_pipeline.h"

namespace qw::naca {

// NACA 4-digit: "NACA 2412".
struct Naca4Options {
  ConstructionParams Construction;
  double CamberHeight = 2;     // maximum camber, % chord (first digit)
  double CamberLocation = 40;  // position of maximum camber, % chord, steps of 10
  double Thickness = 12;       // % chord, decimals allowed
  std::string AirfoilName = "NACA 2412";
};

// NACA 5-digit, standard or reflexed: "NACA 23012", "NACA 23112".
struct Naca5Options {
  ConstructionParams Construction;
  double FirstDigit = 2;       // design lift coefficient times 20/3
  double CamberLocation = 15;  // position of maximum camber, % chord, steps of 5
  bool Reflexed = false;
  double Thickness = 12;
  std::string AirfoilName = "NACA 23012";
};

// Modified NACA 4-digit: "NACA 2412-63".
struct Naca4MOptions {
  ConstructionParams Construction;
  double CamberHeight = 2;
  double CamberLocation = 40;
  double Thickness = 12;
  double LeadingEdgeIndex = 6;        // I, 0..9
  double MaxThicknessLocation = 30;   // % chord, 10..90
  std::string AirfoilName = "NACA 2412-63";
};

// NACA 16 series: "NACA 16-212".
struct Naca16Options {
  ConstructionParams Construction;
  double DesignCL = 0.2;
  double Thickness = 12;
  std::string AirfoilName = "NACA 16-212";
};

// Modified NACA 5-digit: "NACA 23012-63".
struct Naca5MOptions {
  ConstructionParams Construction;
  double FirstDigit = 2;
  double CamberLocation = 15;
  bool Reflexed = false;
  double Thickness = 12;
  double LeadingEdgeIndex = 6;
  double MaxThicknessLocation = 30;
  std::string AirfoilName = "NACA 23012-63";
};

// The family laws (design values, station law, mean-line mark). Throw QwError when the
// family's constants cannot be formed.
FamilyLaw Naca4Family(const Naca4Options& o);
FamilyLaw Naca5Family(const Naca5Options& o);
FamilyLaw Naca4MFamily(const Naca4MOptions& o);
FamilyLaw Naca16Family(const Naca16Options& o);
FamilyLaw Naca5MFamily(const Naca5MOptions& o);

// Build and publish; on failure nothing is published (see RunGeneration).
GenerationResult GenerateNACA4Airfoil(const GenerationTarget& target, const Naca4Options& o);
GenerationResult GenerateNACA5Airfoil(const GenerationTarget& target, const Naca5Options& o);
GenerationResult GenerateNACA4MAirfoil(const GenerationTarget& target, const Naca4MOptions& o);
GenerationResult GenerateNACA16Airfoil(const GenerationTarget& target, const Naca16Options& o);
GenerationResult GenerateNACA5MAirfoil(const GenerationTarget& target, const Naca5MOptions& o);

}  // namespace qw::naca
