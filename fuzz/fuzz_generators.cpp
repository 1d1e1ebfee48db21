// The airfoil generators: a NACA family (4-digit, 5-digit, their modified forms, 16 series, 6
// series), the ellipse, the Joukowsky section or the deformable section, chosen by the first
// byte, with construction parameters from the next bytes and the family's values from the text
// lines that follow (any text: the box builders read them as boxes, the NACA families as the
// numbers their windows pass). Every generation starts from a published NACA 2412. One that
// reports success publishes a sound section; one that fails leaves the airfoil as it was.
#include <algorithm>
#include <string>
#include <vector>

#include "airfoils/builders/deformable.h"
#include "airfoils/builders/joukowsky.h"
#include "airfoils/naca6/naca6_generators.h"
#include "common/numtext.h"
#include "fuzz_support.h"
#include "published_airfoil.h"

using namespace qw;

namespace {


// The lines of the text, each a box; missing ones are empty.
std::vector<std::string> Lines(const std::string& text, std::size_t count) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (out.size() < count && at <= text.size()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    out.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  out.resize(count);
  return out;
}

// A line as the number a window passes (0 for a text that is none).
double Num(const std::string& s) {
  double v = 0;
  return num::TryNumber(s, v) ? v : 0.0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Bytes b(data, size);
  const int family = b.Small(0, 8);
  naca::ConstructionParams c;
  c.PointDistribution = b.Small(-1, 4);
  c.NormalToMeanLine = b.Small(0, 1) == 1;
  c.NormalizeChord = b.Small(0, 1) == 1;
  const int flags = b.Take<uint8_t>();
  const std::vector<std::string> v = Lines(b.Rest(), 8);
  c.PointCount = BoxNumberOf(v[0]);

  fuzz::Start* work = &fuzz::FreshNaca2412();
  const fuzz::PublishedState before(work->airfoil, work->settings.AirfoilParams);
  const naca::GenerationTarget target = naca::TargetOf(*work);
  bool ok = false;
  switch (family) {
    case 0: {
      naca::Naca4Options o;
      o.Construction = c;
      o.CamberHeight = Num(v[1]), o.CamberLocation = Num(v[2]), o.Thickness = Num(v[3]);
      ok = naca::GenerateNACA4Airfoil(target, o).ok();
      break;
    }
    case 1: {
      naca::Naca5Options o;
      o.Construction = c;
      o.FirstDigit = Num(v[1]), o.CamberLocation = Num(v[2]), o.Thickness = Num(v[3]);
      o.Reflexed = flags & 1;
      ok = naca::GenerateNACA5Airfoil(target, o).ok();
      break;
    }
    case 2: {
      naca::Naca4MOptions o;
      o.Construction = c;
      o.CamberHeight = Num(v[1]), o.CamberLocation = Num(v[2]), o.Thickness = Num(v[3]);
      o.LeadingEdgeIndex = Num(v[4]), o.MaxThicknessLocation = Num(v[5]);
      ok = naca::GenerateNACA4MAirfoil(target, o).ok();
      break;
    }
    case 3: {
      naca::Naca16Options o;
      o.Construction = c;
      o.DesignCL = Num(v[1]), o.Thickness = Num(v[2]);
      ok = naca::GenerateNACA16Airfoil(target, o).ok();
      break;
    }
    case 4: {
      naca::Naca5MOptions o;
      o.Construction = c;
      o.FirstDigit = Num(v[1]), o.CamberLocation = Num(v[2]), o.Thickness = Num(v[3]);
      o.LeadingEdgeIndex = Num(v[4]), o.MaxThicknessLocation = Num(v[5]);
      o.Reflexed = flags & 1;
      ok = naca::GenerateNACA5MAirfoil(target, o).ok();
      break;
    }
    case 5: {
      naca6::Naca6Options o;
      o.Construction = c;
      o.MinPressure = Num(v[1]), o.Thickness = Num(v[2]);
      o.SixA = flags & 1;
      o.MeanLines = {{static_cast<float>(Num(v[3])), static_cast<float>(Num(v[4]))}};
      if (flags & 2) o.MeanLines.push_back({static_cast<float>(Num(v[5])), static_cast<float>(Num(v[6]))});
      if (flags & 4) o.MeanLines.clear();
      ok = naca6::GenerateNACA6Airfoil(target, o).ok();
      break;
    }
    case 6: {
      naca6::EllipseOptions o;
      o.Construction = c;
      o.Thickness = Num(v[1]);
      o.ThicknessText = v[1];
      ok = naca6::GenerateEllipseAirfoil(target, o).ok();
      break;
    }
    case 7: {
      JoukowskyInputs in, kept;
      in.Thickness = BoxNumberOf(v[1]);
      in.Camber = BoxNumberOf(v[2]);
      in.Spline = flags & 1;
      ok = builders::GenerateJoukowskyAirfoil(in, c.PointCount, c.PointDistribution, kept, work->airfoil,
                                               work->settings.AirfoilParams, work->view)
               .outcome.ok();
      break;
    }
    default: {
      DeformInputs in, kept;
      BoxNumber* boxes[] = {&in.UpperX, &in.UpperY, &in.LowerX, &in.LowerY, &in.CamberX, &in.CamberY, &in.TEHeight};
      for (int k = 0; k < 7; ++k) *boxes[k] = BoxNumberOf(v[k + 1]);
      in.Elliptic = flags & 1;
      ok = builders::GenerateDeformItAirfoil(in, c, kept, work->airfoil, work->settings.AirfoilParams, work->view)
               .outcome.ok();
      break;
    }
  }
  fuzz::CheckOutcome(ok, before, work->airfoil, work->settings.AirfoilParams);
  return 0;
}
