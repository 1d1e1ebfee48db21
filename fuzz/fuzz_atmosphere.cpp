// The standard atmosphere window's computations: any three input texts (altitude, reference
// length, speed, one a line) in either unit system, the update's checks and the model, the
// unit switch, the speed conversion and the send-backs. Every box an update fills shows a
// finite number or the undefined mark "X", after every unit conversion; an update that is
// refused or fails says why, and the window then marks every box. Whatever the switch, the
// conversion and the send-backs write is a finite number.
#include <cmath>
#include <string>

#include "atmosphere/atmosphere.h"
#include "common/numtext.h"
#include "fuzz_support.h"

using namespace qw;
using namespace qw::atmos;

namespace {

bool FiniteNumber(const std::string& text) {
  double v;
  return num::TryNumber(text, v) && std::isfinite(v);
}

std::string Line(std::string& rest) {
  const std::size_t cut = rest.find('\n');
  std::string line = rest.substr(0, cut);
  rest = cut == std::string::npos ? std::string() : rest.substr(cut + 1);
  return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Bytes b(data, size);
  const UnitSystem units = b.Small(0, 1) == 1 ? UnitSystem::Meters : UnitSystem::Feet;
  const int option = b.Small(1, 4);
  std::string rest = b.Rest();
  AtmosphereInputTexts texts;
  texts.altitude = Line(rest);
  texts.referenceLength = Line(rest);
  texts.velocity = Line(rest);

  AtmosphereInputs in;
  const Outcome checked = CheckInputs(texts, units, in);
  if (!checked.ok()) {
    QW_FUZZ_CHECK(!checked.message.empty());
  } else {
    const AtmosphereResult r = AtmosCalc(in);
    if (!r.outcome.ok()) {
      QW_FUZZ_CHECK(!r.outcome.message.empty());
    } else {
      for (int k = 0; k < kResultBoxCount; ++k) {
        QW_FUZZ_CHECK(r.texts[k] == kUndefinedText || FiniteNumber(r.texts[k]));
        QW_FUZZ_CHECK(r.defined[k] == (r.texts[k] != kUndefinedText));
      }
      // The send-backs take the update's Reynolds number.
      WingSendBack back;
      if (WingReynoldsSendBack(texts, units, r.texts[kRN], back).ok())
        QW_FUZZ_CHECK(FiniteNumber(back.altitude) && back.reynolds == r.texts[kRN]);
      if (WingReynoldsSpeedSendBack(texts, units, r.texts[kRN], back).ok())
        QW_FUZZ_CHECK(FiniteNumber(back.altitude) && FiniteNumber(back.reynolds) && FiniteNumber(back.velocity));
    }
  }

  AtmosphereInputTexts switched = texts;
  const UnitSystem other = units == UnitSystem::Feet ? UnitSystem::Meters : UnitSystem::Feet;
  if (SwitchInputUnits(switched, other).ok()) {
    QW_FUZZ_CHECK(FiniteNumber(switched.altitude) && FiniteNumber(switched.referenceLength) &&
                  FiniteNumber(switched.velocity));
  } else {
    QW_FUZZ_CHECK(switched.altitude == texts.altitude && switched.velocity == texts.velocity);
  }

  std::string converted = "95.34";
  if (ConvertSpeed(texts.velocity, option, units, converted).ok())
    QW_FUZZ_CHECK(FiniteNumber(converted));
  else
    QW_FUZZ_CHECK(converted == "95.34");
  return 0;
}
