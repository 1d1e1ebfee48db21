// Coordinate import: any bytes as a DAT, qw save or DXF file (the extension and the import
// options from the first byte). A file read without fault holds finite points within the raw
// arrays; the removal of repeats keeps the count within them too. The importer then makes an
// airfoil of it, starting from a published NACA 2412: a run that reports success publishes a
// sound section, one that fails leaves the airfoil as it was.
#include <cmath>

#include "common/qwerror.h"
#include "fuzz_support.h"
#include "import/coordinate_file.h"
#include "import/import_pipeline.h"
#include "published_airfoil.h"

using namespace qw;


extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const char* const kNames[] = {"input.dat", "input.qw", "input.dxf", "input.IMP", "input.txt"};
  const char* name = kNames[data[0] % 5];
  const std::string path = fuzz::WriteInput(name, data + 1, size - 1);
  CoordinateFile f = ReadCoordinateFile(path);
  if (f.outcome.ok()) {
    PointSet& p = f.points;
    QW_FUZZ_CHECK(p.Count >= 0 && p.Count <= kMaxRawPoints);
    for (int i = 1; i <= p.Count; ++i) QW_FUZZ_CHECK(std::isfinite(p.X[i]) && std::isfinite(p.Y[i]));
    int count = p.Count;
    const int removed = RemoveDuplicatePoints(count, p.X, p.Y);
    QW_FUZZ_CHECK(removed >= 0 && count >= 0 && count + removed == p.Count);
  } else {
    QW_FUZZ_CHECK(!f.outcome.message.empty());
  }

  // The import of the same file with the options of the first byte.
  const int o = data[0] / 5;
  ImportOptions options;
  options.spline = static_cast<ImportSpline>(o % 3);
  options.sort = static_cast<ImportSortMode>(o / 3 % 3);
  options.shiftLeadingEdge = (o / 9) % 2 == 0;
  options.rotateFlat = (o / 18) % 2 == 0;
  options.altNose = o / 36 == 1;
  fuzz::Start* work = &fuzz::FreshNaca2412();
  SettingsArray& params = work->settings.AirfoilParams;
  params[ap::ImportState] = importstate::Read;
  const fuzz::PublishedState before(work->airfoil, params);
  ImporterState importer;
  const ImportRun r = GenerateImportedAirfoil(importer, work->airfoil, params, work->view, options, path);
  QW_FUZZ_CHECK(r.outcome.ok() || !r.outcome.message.empty());
  fuzz::CheckOutcome(r.outcome.ok(), before, work->airfoil, params);
  return 0;
}
