// The wing's station rows: any switches, airfoils and box texts. The rows become a Wing only
// when every active row's boxes are finite numbers of their rules, or are refused with the
// box's range message naming the box; a Wing then runs the planform figures, the three EVENLY
// buttons and the four sweep options, none of which ever gives a text that is not finite or a
// new station value outside its box's rule.
#include <string>

#include "common/numtext.h"
#include "fuzz_support.h"
#include "wing/planform.h"
#include "wing/wing_inputs.h"

using namespace qw;
using namespace qw::wing;

namespace {

bool Finite(const std::string& box) {
  return box.find("Inf") == std::string::npos && box.find("NaN") == std::string::npos &&
         box.find("inf") == std::string::npos && box.find("nan") == std::string::npos;
}

void CheckColumn(const ColumnTexts& texts, const BoxRule& r) {
  for (const auto& t : texts)
    if (t) {
      QW_FUZZ_CHECK(Finite(*t));
      double v = 0;
      QW_FUZZ_CHECK(ReadBox(r, *t, v).ok());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Bytes bytes(data, size);
  const uint8_t enabled = bytes.Take<uint8_t>();
  const std::string rest = bytes.Rest();
  StationRows rows;
  std::size_t from = 0;
  for (int k = 0; k < kWingStationCount; ++k) {
    rows[k].enabled = k < 2 || (enabled >> k) & 1;
    rows[k].airfoil = (enabled >> 6) - 1;
    for (std::string* box : {&rows[k].buttline, &rows[k].chord, &rows[k].incidence, &rows[k].offset}) {
      const std::size_t end = from <= rest.size() ? rest.find('\n', from) : std::string::npos;
      *box = from <= rest.size() ? rest.substr(from, end == std::string::npos ? std::string::npos : end - from) : "0";
      from = end == std::string::npos ? rest.size() + 1 : end + 1;
    }
  }
  Wing w;
  const Outcome o = WingFromRows(rows, w);
  if (!o) {
    QW_FUZZ_CHECK(!o.message.empty());
    QW_FUZZ_CHECK(o.errorNumber == 13 || o.errorNumber == 5);
    QW_FUZZ_CHECK(o.routine.find('(') != std::string::npos);
    return 0;
  }
  WingState st;
  PlanformBoxes boxes;
  UpdateParms(w, st, boxes);
  for (const std::optional<std::string>* s :
       {&boxes.area, &boxes.aspectRatio, &boxes.taper, &boxes.macY, &boxes.span, &boxes.macC})
    if (*s) QW_FUZZ_CHECK(Finite(**s));
  ColumnTexts texts;
  if (ButtlineEvenly(w, texts)) CheckColumn(texts, rule::Buttline);
  texts = {};
  if (ChordEvenly(w, texts)) CheckColumn(texts, rule::Chord);
  texts = {};
  if (IncidenceEvenly(w, texts)) CheckColumn(texts, rule::Incidence);
  for (int option = 0; option < 4; ++option) {
    texts = {};
    std::string angle;
    if (ApplySweepOption(w, static_cast<SweepOption>(option), texts, angle)) {
      CheckColumn(texts, rule::Offset);
      QW_FUZZ_CHECK(Finite(angle));
    }
  }
  return 0;
}
