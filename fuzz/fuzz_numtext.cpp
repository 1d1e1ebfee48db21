// The number texts: any double through every form and any pattern, and any text through the
// parsers. Every finite value's general and file forms read back as a number; the
// non-finite ones give their defined texts.
#include <cmath>

#include "common/numtext.h"
#include "common/qwerror.h"
#include "fuzz_support.h"

using namespace qw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Bytes in(data, size);
  const uint8_t mode = in.Take<uint8_t>();
  const num::NumberFormatScope format(num::NumberFormat{mode & 1 ? ',' : '.'});
  const double v = in.Take<double>();
  const float f = in.Take<float>();
  std::string pattern = in.Rest();
  if (pattern.size() > 64) pattern.resize(64);  // patterns are short; long ones only slow the run

  // Every form of any value.
  const std::string g = num::General(v);
  const std::string gs = num::GeneralSingle(f);
  (void)num::Signed(v);
  (void)num::SignedSingle(f);
  const std::string fileNumber = num::FileNumber(v);
  (void)num::FileNumberSingle(f);
  (void)num::FileNumberPoint(v);
  (void)num::GeneralSinglePoint(f);
  const std::string exact = num::Exact(v);
  const std::string formatted = num::Format(v, pattern);
  (void)num::FormatPoint(v, pattern);
  (void)num::FormatSinglePoint(f, pattern);
  for (const char* named : {"General Number", "Fixed", "Standard", "Percent", "Scientific"})
    (void)num::Format(v, named);

  if (std::isfinite(v)) {
    double back = 0;
    QW_FUZZ_CHECK(num::TryNumber(g, back));
    QW_FUZZ_CHECK(num::TryNumber(fileNumber, back));
    double exactBack = 0;
    QW_FUZZ_CHECK(num::TryFileNumber(exact, exactBack) && exactBack == v);
  } else {
    QW_FUZZ_CHECK(g == (std::isnan(v) ? "NaN" : v < 0 ? "-Inf" : "Inf"));
    QW_FUZZ_CHECK(formatted == g);
  }
  if (std::isfinite(f)) {
    double back = 0;
    QW_FUZZ_CHECK(num::TryNumber(gs, back));
    QW_FUZZ_CHECK(std::isfinite(static_cast<float>(back)));
  }

  // Any text through the parsers.
  double d = 0;
  if (num::TryNumber(pattern, d)) QW_FUZZ_CHECK(std::isfinite(d));
  QW_FUZZ_CHECK(num::IsNumber(pattern) == num::TryNumber(pattern, d));
  if (num::TryFileNumber(pattern, d)) QW_FUZZ_CHECK(std::isfinite(d));
  QW_FUZZ_CHECK(std::isfinite(num::Val(pattern)));
  for (std::string_view field : num::NumberFields(pattern)) QW_FUZZ_CHECK(!field.empty());
  (void)num::Trim(pattern);
  try {
    (void)num::ToNumber(pattern);
  } catch (const QwError&) {
  }
  try {
    (void)num::RoundHalfEven(v);
    (void)num::CInt(v);
  } catch (const QwError& e) {
    QW_FUZZ_CHECK(e.number() == err::kOverflow);
  }
  (void)num::IntPart(v);
  return 0;
}
