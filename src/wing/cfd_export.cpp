/*
 * Builds the text lines of two flow-solver inputs from a WingState's built sections. CmarcLines
 * writes a fixed namelist header carrying the name, the angle of attack, the reference sizes in
 * inches and the Reynolds number. It then writes one patch: for each pair of neighbouring
 * stations, the first station's contour and the interpolated contours after it, each followed by
 * separator lines, and last the tip contour. A fixed wake and boundary-layer tail closes the deck.
 * Plot3dLines splits each contour at its middle point into upper and lower networks and adds a tip
 * cap and, optionally, a trailing-edge base. It then writes the counts followed by every
 * coordinate in lines of four.
 */
#include "wing/cfd_export.h"

#include <cmath>

#include "common/numtext.h"
#include "common/qwerror.h"
#include "output/save_text.h"
#include "wing/span_slice.h"

namespace qw::wing {

namespace {

// Sections in the panel code's axes, inches: x aft, y outward along the span, z up.
std::string CmarcPoint(float x, float y, float z) {
  // Feet become inches by the factor 12. The second column takes the section z and the third the
  // section y, and x is negated. Example: x 1, y 2, z 0.5 gives -12.0000, 6.0000, 24.0000.
  auto f = [](float v) { return num::FormatSinglePoint(v, "#0.0000"); };
  return "    " + f(-12.0f * x) + "    " + f(12.0f * z) + "    " + f(12.0f * y);
}

// The lines written between two consecutive sections; the tip section below gets its own copy with
// TNODS=5 instead.
const char* const kSeparator[] = {" &BPNODE TNODE=3, TNPC=0, TINTC=0, &END",
                                  " &SECT1 STX=0.0, STY=0.0, STZ=0.0, SCALE=1.0, ALF=0.0, THETA=0.0, INMODE=4,",
                                  " TNODS=0, TNPS=0, TINTS=0, &END"};

}  // namespace

Outcome CmarcLines(const WingState& w, const CmarcInputs& in, std::vector<std::string>& out) {
  const double S = in.sectionsPerPanel;
  // The count must be a whole number from 1 to 1e6. The negated first test also refuses NaN, since
  // any comparison with NaN is false. Example: 2.5 fails the floor test and 0 fails the first.
  if (!(S >= 1) || S != std::floor(S) || S > 1e6) return Outcome::Failure(kSliceCountMessage);
  // Formatted once, so BINP14 and BLPARAM carry the same Reynolds text.
  const std::string re = num::GeneralPoint(in.reynolds);
  std::vector<std::string> l = {
      in.name,
      " &BINP2 LSTINP=2 LSTOUT=0 LSTFRQ=0 LENRUN=0 LPLTYP=0 &END",
      " &BINP3 LSTGEO=0 LSTNAB=0 LSTWAK=0 LSTCPV=0 &END",
      " &BINP4 MAXIT=200 SOLRES=0.0005 NONLIN=0 &END",
      " &BINP5 NTSTPS=20 DTSTEP=21 &END",
      " &BINP6 RSYM=1.0 RGPR=0.0 RFF=5.0 RCORES=0.05 RCOREW=0.05 NABTOL=0.0001 &END",
      " &BINP7 VINF=1.00 VSOUND=13392.0 IBCAM=0 AX=0.0 AZ=0.0 DENSITY=1.0 &END",
      " &BINP8 ALDEG=" + num::GeneralPoint(in.aoa) + " YAWDEG=0.00 PHIDOT=0.0 THEDOT=0.0 PSIDOT=0.0 &END",
      " &BINP8A PHIMAX=0.0 THEMAX=0.0 PSIMAX=0.0 WRX=0.0 WRY=0.0 WRZ=0.0 &END",
      " &BINP8B DXMAX=0.0 DYMAX=0.0 DZMAX=0.0 WTX=0.0 WTY=0.0 WTZ=0.0 &END",
      " &BINP9 CBAR=" + num::GeneralPoint(12 * in.meanChord) + " SREF=" + num::GeneralPoint(144 * in.area) +
          " SSPAN=" + num::GeneralPoint(12 * in.span / 2) + " RMPX=0.00 RMPY=0.00 RMPZ=0.00 &END",
      " &BINP10 NORSET=0 NBCHGE=0 NCZONE=0 NCZPCH=0 CZDUB=0.0 VREF=0.0 NNROT=0 NPEXC=0 CPWARN=1000.0 &END",
      " &BINP11 NORPCH=0 NORF=0 NORL=0 NOCF=0 NOCL=0 VNORM=0.0 &END",
      " &BINP11A NROTPCH=0 NROTRF=0 NROTRL=0 NROTCF=0 NROTCL=0 ANGLE=0.0 VX=0.0 VY=0.0 VZ=0.0 &END",
      " &BINP11B NEXCLPCH=0 &END",
      " &BINP12 KPAN=0 KSIDE=0 NEWNAB=0 NEWSID=0 &END",
      " &BINP13 NBLIT=1 &END",
      " &BINP14 MAXIT=15 NLTOL=0.05 CONTINUE=0 KEEP=0 RN=" + re +
          " KVISC=0.023 MINCP=-15.0 MAXCP=15.0 MAXCOATS=50 NMON=0 MONITOR=0 NJUMP=0 &END",
      " &BINP14A NJMPPCH=0 NJMPRF=0 NJMPRL=0 NJMPCF=0 NJMPCL=0 &END",
      " ",
      " &ASEM1 ASEMX=0.0 ASEMY=0.0 ASEMZ=0.0 ASCAL=1.0 ATHET=0.0 NODEA=5 &END",
      " &ASEM2 APXX=0.0 APYY=0.0 APZZ=0.0 AHXX=0.0 AHYY=0.0 AHZZ=0.0 &END",
      " &COMP1 COMPX=0.0 COMPY=0.0 COMPZ=0.0 CSCAL=1.0 CTHET=0.0 NODEC=5 &END",
      " &COMP2 CPXX=0.0 CPYY=0.0 CPZZ=0.0 CHXX=0.0 CHYY=0.0 CHZZ=0.0 &END",
      " ",
      " &PATCH1 IREV=0, IDPAT=1, MAKE=0, KCOMP=1, KASS=1, IPATSYM=1, IPATCOP=0, &END",
      in.name + " %%1",
      " &SECT1 STX=0.0, STY=0.0, STZ=0.0, SCALE=1.0, ALF=0.0, THETA=0.0, INMODE=4,",
      "  TNODS=0, TNPS=0, TINTS=0, &END",
  };
  try {
    const int n = WingSectionCount(w);
    // The number of station rows, since WingStationLast is the index of the last one.
    const int m = w.WingStationLast + 1;
    const int sections = static_cast<int>(S);
    // One panel per pair of neighbouring stations, so m stations give m-1 panels of S sections
    // each before the tip.
    for (int i = 0; i + 1 < m; ++i) {
      const double b1 = w.WingStations(i, wcol::Buttline), b2 = w.WingStations(i + 1, wcol::Buttline);
      // Example: b1 0, b2 10, S 4 gives step 2.5 and sections at 0, 2.5, 5 and 7.5.
      const double step = (b2 - b1) / S;
      for (int j = 0; j < sections; ++j) {
        // The interpolated sections lie at b(i) + j step, counted from the row's own buttline.
        const double y = b1 + j * step;
        // Contour points are written from the last to the first.
        for (int p = n; p >= 1; --p) {
          // Section 0 of a panel is the station itself, copied without interpolation.
          if (j == 0) {
            l.push_back(CmarcPoint(w.WingSectionX(i, p), w.WingSectionY(i, p), w.WingSectionZ(i, p)));
            continue;
          }
          // t is j/S of the way across the panel; for j 1 of S 4 it is 0.25. Equal buttlines make
          // b2 - b1 zero, and that error reaches the catch below.
          const double t = Div(y - b1, b2 - b1);
          auto at = [&](const Array2<float>& a) {
            // Interpolates in double precision from the single-precision arrays and rounds back to
            // float.
            return static_cast<float>(a(i, p) + (static_cast<double>(a(i + 1, p)) - a(i, p)) * t);
          };
          l.push_back(CmarcPoint(at(w.WingSectionX), at(w.WingSectionY), at(w.WingSectionZ)));
        }
        // Every section gets separator lines except the last one of the last panel, which is
        // followed by the tip's own lines below.
        if (!(i == m - 2 && j == sections - 1)) l.insert(l.end(), std::begin(kSeparator), std::end(kSeparator));
      }
    }
    l.push_back(" &BPNODE TNODE=3, TNPC=0, TINTC=0, &END");
    l.push_back(" &SECT1 STX=0.0, STY=0.0, STZ=0.0, SCALE=1.0, ALF=0.0, THETA=0.0, INMODE=4,");
    l.push_back("  TNODS=5, TNPS=0, TINTS=0, &END");
    // The tip row is written as it stands, so the patch ends exactly at the last station.
    const int tip = m - 1;
    for (int p = n; p >= 1; --p)
      l.push_back(CmarcPoint(w.WingSectionX(tip, p), w.WingSectionY(tip, p), w.WingSectionZ(tip, p)));
  } catch (const QwError& e) {
    // A QwError raised while reading the sections becomes the failure, tagged with the command
    // name; out keeps its old lines.
    return Outcome::FromError(e, "btnOutputCMARCFile");
  }
  l.insert(l.end(), {"  &BPNODE TNODE=3, TNPC=0, TINTC=0, &END",
                     " ",
                     "  &WAKE1 IDWAK=1 IFLXW=0 ITRFTZ=5 INTRW=1 &END",
                     "      PATCH 1 WAKE",
                     "  &WAKE2 KWPACH=2 KWSIDE=4 KWLINE=0 KWPAN1=0 KWPAN2=0 NODEW=0 INITIAL=1 &END",
                     "  &WAKE2 KWPACH=1 KWSIDE=2 KWLINE=0 KWPAN1=0 KWPAN2=0 NODEW=5 INITIAL=1 &END",
                     "  &SECT1 STX=1050 STY=0.0 STZ=0.0 SCALE=1.0 ALF=0.0 THETA=0.0 INMODE=-1 TNODS= 3 TNPS= 20 TINTS= 3 &END",
                     " ",
                     "  &ONSTRM NONSL=0 KPSL=0 &END",
                     " ",
                     "  &BLPARAM RN=" + re + " VISC=0.02304 NSLBL=0 &END",
                     "  &VS1 NVOLR=0 NVOLC=0 &END",
                     "  &SLIN1 NSTLIN=0 &END"});
  // out is replaced only here, on success.
  out = std::move(l);
  return Outcome::Ok();
}

namespace {

// One value: a blank and "#.00000000000e+000" of its single-precision form.
std::string GridValue(float v) { return " " + num::FormatSinglePoint(v, "#.00000000000e+000"); }

// A sequence of values in lines of four.
void Sequence(const std::vector<float>& values, std::vector<std::string>& lines) {
  // Example: 10 values give lines of 4, 4 and 2.
  for (std::size_t k = 0; k < values.size(); k += 4) {
    std::string line;
    for (std::size_t q = k; q < values.size() && q < k + 4; ++q) line += GridValue(values[q]);
    lines.push_back(line);
  }
}

struct Network {
  int I = 0, J = 0;
  std::vector<float> x, y, z;  // i fastest, then j
};

}  // namespace

Outcome Plot3dLines(const WingState& w, double teThickness, std::vector<std::string>& lines) {
  const int N = WingSectionCount(w);
  // N must be odd and at least 3 so that the middle point h = (N+1)/2 belongs to both surfaces.
  // Example: N 5 gives h 3; the upper network takes points 3, 2, 1 and the lower takes 3, 4, 5.
  if (N < 3 || N % 2 == 0) return Outcome::Failure(kPlot3dPointsMessage);
  const int h = (N + 1) / 2, m = w.WingStationLast + 1;
  // Grid point (row, contour point) in inches: x aft, y = -span, z up, single precision.
  auto add = [&](Network& net, int row, int p) {
    net.x.push_back(-12.0f * w.WingSectionX(row, p));
    // The grid's y is the section z negated, and its z is the section y.
    net.y.push_back(-12.0f * w.WingSectionZ(row, p));
    net.z.push_back(12.0f * w.WingSectionY(row, p));
  };
  // The thickness only decides whether the fourth network exists; its value is not used otherwise.
  std::vector<Network> nets(teThickness > 0 ? 4 : 3);
  nets[0] = {h, m, {}, {}, {}};
  nets[1] = {h, m, {}, {}, {}};
  // The tip cap is h by 2: the tip row's upper half, then its lower half, both starting at the
  // middle point.
  nets[2] = {h, 2, {}, {}, {}};
  for (int j = 1; j <= m; ++j)
    for (int i = 1; i <= h; ++i) add(nets[0], j - 1, h + 1 - i);
  for (int j = 1; j <= m; ++j)
    for (int i = 1; i <= h; ++i) add(nets[1], j - 1, h - 1 + i);
  for (int i = 1; i <= h; ++i) add(nets[2], m - 1, h + 1 - i);
  for (int i = 1; i <= h; ++i) add(nets[2], m - 1, h - 1 + i);
  if (nets.size() == 4) {
    // The base is 2 by m: the first and last contour points of every row.
    nets[3] = {2, m, {}, {}, {}};
    for (int j = 1; j <= m; ++j) {
      add(nets[3], j - 1, 1);
      add(nets[3], j - 1, N);
    }
  }
  lines.clear();
  // The header is the network count, then one "I J 1" line per network.
  lines.push_back(num::FileNumber(static_cast<long long>(nets.size())));
  for (const Network& net : nets)
    lines.push_back(save::Zones({num::FileNumber(static_cast<long long>(net.I)),
                                 num::FileNumber(static_cast<long long>(net.J)), num::FileNumber(1LL)}));
  for (std::size_t k = 0; k < nets.size(); ++k) {
    const Network& net = nets[k];
    // Each network writes all its x values, then all its y values, then all its z values.
    for (const std::vector<float>* c : {&net.x, &net.y, &net.z}) {
      if (k == 2) {  // the tip: each of its two rows is a sequence of its own
        Sequence(std::vector<float>(c->begin(), c->begin() + h), lines);
        Sequence(std::vector<float>(c->begin() + h, c->end()), lines);
      } else {
        Sequence(*c, lines);
      }
    }
  }
  return Outcome::Ok();
}

}  // namespace qw::wing
