// The mix-and-match builder: after six bytes of options (output mode, Alt Nose, the two
// switches, forced thickness, point count, whether one file serves both surfaces), the rest
// is the upper surface file up to the first NUL byte and the lower surface file after it.
// Every run starts from a published NACA 2412. A run that reports success publishes a sound
// section; one that fails leaves the airfoil as it was.
#include <string>

#include "airfoils/builders/mix_n_match.h"
#include "fuzz_support.h"
#include "published_airfoil.h"

using namespace qw;


extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Bytes b(data, size);
  MixInputs in;
  in.Spline = static_cast<ImportSpline>(b.Small(0, 2));
  in.AltNose = b.Small(0, 1) == 1;
  const int switches = b.Small(0, 3);
  in.UpperSwitch = switches & 1;
  in.LowerSwitch = switches & 2;
  static const char* const kThickness[] = {"12", "0.5", "50", "0", "abc", "1e-30"};
  const int thickness = b.Small(0, 6);
  in.ForceThickness = thickness < 6;
  if (in.ForceThickness) in.NewThickness = BoxNumberOf(kThickness[thickness]);
  static const char* const kCounts[] = {"71", "35", "3", "5", "999", "1005", "70", "abc"};
  const BoxNumber count = BoxNumberOf(kCounts[b.Small(0, 7)]);
  const bool oneFile = b.Small(0, 1) == 1;

  const std::string files = b.Rest();
  const std::size_t cut = files.find('\0');
  const std::string upper = files.substr(0, cut);
  const std::string lower = cut == std::string::npos ? std::string() : files.substr(cut + 1);
  in.UpperFile = fuzz::WriteInput("upper.dat", reinterpret_cast<const uint8_t*>(upper.data()), upper.size());
  in.LowerFile = oneFile ? in.UpperFile
                         : fuzz::WriteInput("lower.dat", reinterpret_cast<const uint8_t*>(lower.data()), lower.size());

  fuzz::Start* work = &fuzz::FreshNaca2412();
  SettingsArray& params = work->settings.AirfoilParams;
  const fuzz::PublishedState before(work->airfoil, params);
  const builders::MixRun r = builders::GenerateMixnMatchAirfoil(in, count, PointDistributionFrom(params),
                                                                work->airfoil, params, work->view);
  QW_FUZZ_CHECK(r.outcome.ok() || !r.outcome.message.empty());
  fuzz::CheckOutcome(r.outcome.ok(), before, work->airfoil, params);
  return 0;
}
