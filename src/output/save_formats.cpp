/*
 * Turns the current airfoil into the lines of one of ten save layouts and writes them to a file.
 * kSaveFormats gives, for each layout code, the combo caption, the extension letters, and the
 * dialog filter texts; SaveFilterString and SwapSaveExtension draw on it. SaveAirfoilFile checks
 * the code and chord, scales the 1-based generated coordinates by the chord into a ScaledContour,
 * and asks SaveFileLines for the chosen layout's lines. Each layout builder reads c.x and c.y from
 * index 1 to n, most of them from n down to 1. Format and library errors become an Outcome
 * carrying the classic error number and a message.
 */
#include "output/save_formats.h"

#include <cctype>
#include <filesystem>

#include "airfoils/store/store_files.h"
#include "common/numtext.h"
#include "common/text_files.h"
#include "output/save_text.h"

namespace qw {

namespace fs = std::filesystem;

// The row order is the layout code: the save dialog uses the combo index as that code and index +
// 1 as the filter index, so rows must stay in step with the kSave... constants.
const SaveFormat kSaveFormats[kSaveFormatCount] = {
    {"UIUC Standard Format (*.DAT)", "DAT", "UIUC Standard Format (*.DAT)", "*.dat"},
    {"Quillworth Format (*.QW)", "QW", "Quillworth Format (*.QW)", "*.qw"},
    {"Autocad Format (*.DXF)", "DXF", "Autocad Format (*.DXF)", "*.dxf"},
    {"Gridgen Segment File (*.dat)", "dat", "Gridgen Segment Format (*.dat)", "*.dat"},
    {"Ashlar Vellum Format (*.SPL)", "SPL", "Ashlar Vellum Format (*.SPL)", "*.spl"},
    {"MicroTunnel Format (*.SHP)", "SHP", "MicroTunnel Format (*.SHP)", "*.shp"},
    {"CMARC Airfoil Format (*.SD)", "SD", "CMARC Airfoil Format (*.SD)", "*.sd"},
    {"MSES Input File Format (*.MSE)", "MSE", "MSES Airfoil Format (*.MSES)", "*.mses"},
    {"FUN2D Input File Format (*.F2D)", "F2D", "FUN2D Airfoil Format (*.F2D)", "*.f2d"},
    {"RCCAD Input File Format (*.XY)", "XY", "RCCAD Airfoil Format (*.XY)", "*.xy"},
};

std::string SaveFilterString() {
  std::string f;
  // Each layout adds "description|pattern|", so the first one gives "UIUC Standard Format
  // (*.DAT)|*.dat|" and the string ends with a bar.
  for (const auto& s : kSaveFormats) f += std::string(s.filterDescription) + "|" + s.filterPattern + "|";
  return f;
}

std::string SwapSaveExtension(const std::string& name, int code) {
  if (code < 0 || code >= kSaveFormatCount) return name;
  static const char* const kTails[] = {".DAT", ".QW", ".DXF", ".SPL", ".SHP", ".SD", ".MSE", ".F2D", ".XY"};
  std::string upper = name;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::string kept = name;
  for (std::string tail : kTails) {
    // A case-insensitive suffix test: "wing.dxf" upper-cases to "WING.DXF" and matches ".DXF".
    if (upper.size() >= tail.size() && upper.compare(upper.size() - tail.size(), tail.size(), tail) == 0) {
      // Keeps the dot, so "wing.dxf" with code 0 becomes "wing." + "DAT" = "wing.DAT".
      kept = name.substr(0, name.size() - tail.size() + 1);
      break;
    }
  }
  return kept + kSaveFormats[code].letters;
}

namespace {

// Appended to the title line of the DAT and RCCAD layouts.
const char* kMadeBy = ": MADE BY Quillworth!";
const char* kP6 = "######0.000000";

std::string TypeCode(const SettingsStore& s) { return s.AirfoilParams[ap::TypeCode].Str(); }

// Both use the six-decimal pattern: P6 for the single-precision scaled values and U6 for
// double-precision unit-chord values.
std::string P6(float v) { return num::FormatSinglePoint(v, kP6); }
std::string U6(double v) { return num::FormatPoint(v, kP6); }

std::vector<std::string> DatLines(const ScaledContour& c, const std::string& title, bool decimalPoint) {
  // The title comes first, followed by the points from 1 to n in their generated order.
  std::vector<std::string> lines = {title + kMadeBy};
  for (int i = 1; i <= c.n(); ++i) {
    if (decimalPoint) {
      lines.push_back(save::Zones({P6(c.x[i]), P6(c.y[i])}));
    } else {
      // The general texts, as a locale with a decimal comma wrote them, with a point.
      lines.push_back(num::GeneralSinglePoint(c.x[i]) + "   " + num::GeneralSinglePoint(c.y[i]));
    }
  }
  return lines;
}

// The qw save layout: the store layout without its "//LIST OF X AND Y COORDINATES" line.
std::vector<std::string> QwLines(const ScaledContour& c, const std::string& title) {
  // The arrays are passed from index 1 so that QwStoreLines sees n points starting at offset 0.
  auto lines = QwStoreLines(title, num::FileNumber(static_cast<long long>(c.n())), c.x.data() + 1,
                            c.y.data() + 1, c.n());
  // Removes the eighth line, which this relies on QwStoreLines placing there.
  lines.erase(lines.begin() + 7);
  return lines;
}

std::vector<std::string> DxfLines(const ScaledContour& c) {
  std::vector<std::string> l;
  // Each DXF item is two lines, the group code and then its value; these helpers append one pair
  // each.
  auto text = [&](int code, const char* value) {
    l.push_back(num::FileNumber(static_cast<long long>(code)));
    l.emplace_back(value);
  };
  auto whole = [&](int code, long long value) {
    l.push_back(num::FileNumber(static_cast<long long>(code)));
    l.push_back(num::FileNumber(value));
  };
  auto coord = [&](int code, float value) {
    l.push_back(num::FileNumber(static_cast<long long>(code)));
    l.push_back(P6(value));
  };
  text(0, "SECTION"); text(2, "HEADER");
  text(9, "$EXTMIN"); whole(10, -25); whole(20, -25);
  text(9, "$EXTMAX"); whole(10, 25); whole(20, 25);
  text(0, "ENDSEC");
  text(0, "SECTION"); text(2, "TABLES"); text(0, "TABLE"); text(2, "LAYER"); whole(70, 255);
  text(0, "LAYER"); text(2, "0"); text(6, "CONTINUOUS"); whole(62, 2); whole(70, 64);
  text(0, "ENDTAB"); text(0, "ENDSEC");
  text(0, "SECTION"); text(2, "BLOCKS"); text(0, "ENDSEC");
  text(0, "SECTION"); text(2, "ENTITIES");
  // The polyline's flag 66 = 1 says vertices follow and flag 70 = 8 marks it as 3D; each vertex
  // below carries flag 32 and z = 0.
  text(0, "POLYLINE"); text(8, "0"); whole(62, 0); text(6, "CONTINUOUS"); whole(66, 1); whole(70, 8);
  for (int i = 1; i <= c.n(); ++i) {
    text(0, "VERTEX"); text(8, "0"); whole(62, 0); text(6, "CONTINUOUS");
    coord(10, c.x[i]); coord(20, c.y[i]); whole(30, 0); whole(70, 32);
  }
  text(0, "SEQEND"); text(8, "0"); text(0, "ENDSEC"); text(0, "EOF");
  return l;
}

std::vector<std::string> GridgenLines(const ScaledContour& c) {
  const int n = c.n();
  // Coordinates are written as x, 0, y, so the profile lies in the x-z plane.
  auto point = [&](int i) { return P6(c.x[i]) + "  0.000000  " + P6(c.y[i]); };
  std::vector<std::string> l = {num::FileNumber(static_cast<long long>(n))};
  for (int i = 1; i <= n; ++i) l.push_back(point(i));
  // Equal end y values are treated as a closed contour; otherwise a two-point segment from n back
  // to 1 follows, with its count line first.
  if (c.y[1] != c.y[n]) {
    // A second segment closes the open trailing edge.
    l.push_back(num::FileNumber(2LL));
    l.push_back(point(n));
    l.push_back(point(1));
  }
  return l;
}

std::vector<std::string> VellumLines(const ScaledContour& c) {
  std::vector<std::string> l = {"VECTORSPLINE"};
  // Written from n down to 1, tab-separated, with z = 0.
  for (int i = c.n(); i >= 1; --i) l.push_back(P6(c.x[i]) + "\t" + P6(c.y[i]) + "\t0.000000");
  return l;
}

// The unit-chord layouts divide the single-precision scaled values in double precision.
double Unit(float v, double chord) { return static_cast<double>(v) / chord; }

std::vector<std::string> MicroTunnelLines(const ScaledContour& c) {
  // The count is one less than the point lines that follow; MicroTunnel files rely on it.
  std::vector<std::string> l = {"shp", " " + num::FormatPoint(c.n() - 1, "##00")};
  for (int i = c.n(); i >= 1; --i)
    l.push_back(" " + U6(Unit(c.x[i], c.chord)) + "      " + U6(Unit(c.y[i], c.chord)));
  return l;
}

std::vector<std::string> CmarcLines(const ScaledContour& c) {
  // "@tcrat" is the total vertical extent of the unit-chord contour, as CMARC files have it.
  double yMax = -100.0, yMin = 100.0;
  for (int i = 1; i <= c.n(); ++i) {
    if (c.y[i] > yMax) yMax = c.y[i];
    if (c.y[i] < yMin) yMin = c.y[i];
  }
  std::vector<std::string> l = {"@crd", num::FormatPoint(c.chord, "###0.000000"), "@tcrat",
                                num::FormatPoint((yMax - yMin) / c.chord, "0.0000"), "@coords"};
  for (int i = c.n(); i >= 1; --i)
    l.push_back(save::Zones({U6(Unit(c.x[i], c.chord)), U6(Unit(c.y[i], c.chord))}));
  l.emplace_back("@end");
  return l;
}

std::vector<std::string> MsesLines(const ScaledContour& c) {
  std::vector<std::string> l;
  // MSES has no title or count; it is only the points from n down to 1.
  for (int i = c.n(); i >= 1; --i) l.push_back(save::Zones({P6(c.x[i]), P6(c.y[i])}));
  return l;
}

std::vector<std::string> RccadLines(const ScaledContour& c, const std::string& title) {
  std::vector<std::string> l = {title + kMadeBy};
  // The title line comes first, then tab-separated points from n down to 1.
  for (int i = c.n(); i >= 1; --i) l.push_back(P6(c.x[i]) + "\t" + P6(c.y[i]));
  return l;
}

}  // namespace

std::string SaveTitle(const SettingsStore& settings, const SaveTitleBoxes& boxes) {
  const std::string type = TypeCode(settings);
  // The type code chooses the title source: "IMP" uses the import information, "MNM" the mix
  // description, "DEF" the deform name, and any other code the airfoil name; OneLine keeps it to
  // one line.
  std::string t = type == "IMP"   ? boxes.importInfo
                  : type == "MNM" ? boxes.mixDescription
                  : type == "DEF" ? boxes.deformName
                                  : settings.AirfoilParams[ap::AirfoilName].Str();
  return save::OneLine(t);
}

std::string Fun2dTitle(const SettingsStore& settings, const SaveTitleBoxes& boxes) {
  const std::string type = TypeCode(settings);
  // Unlike SaveTitle, there is no "MNM" case; mixes and ordinary airfoils fall back to the family
  // designation.
  std::string t = type == "IMP"   ? boxes.importInfo
                  : type == "DEF" ? boxes.deformName
                                  : settings.AirfoilParams[ap::FamilyDesignation].Str();
  return save::OneLine(t);
}

std::vector<std::string> SaveFileLines(int code, const ScaledContour& c, const SettingsStore& settings,
                                       const SaveTitleBoxes& boxes) {
  switch (code) {
    case kSaveDat:
      return DatLines(c, SaveTitle(settings, boxes),
                      !settings.GeneralSettings[gs::DecimalPointFlag].Is(0.0));
    case kSaveQw: return QwLines(c, save::OneLine(settings.AirfoilParams[ap::AirfoilName].Str()));
    case kSaveDxf: return DxfLines(c);
    case kSaveGridgen: return GridgenLines(c);
    case kSaveVellum: return VellumLines(c);
    case kSaveMicroTunnel: return MicroTunnelLines(c);
    case kSaveCmarc: return CmarcLines(c);
    case kSaveMses: return MsesLines(c);
    case kSaveFun2d: return Fun2dLines(c, Fun2dTitle(settings, boxes));
    case kSaveRccad: return RccadLines(c, SaveTitle(settings, boxes));
    // An unknown code gives no lines.
    default: return {};
  }
}

namespace {

std::string SaveErrorText(int number, const std::string& description) {
  return "Error #" + std::to_string(number) + " during save.  This means " + description +
         ".  Please make sure file is not being used by another application.";
}

Outcome SaveError(int number) {
  return Outcome::Failure(SaveErrorText(number, ClassicDescription(number)), number, "SaveAirfoilFile");
}

// A file that could not be written, in the classic numbers; beyond a folder that is not there,
// which says what happened already, the description adds the file and the system's reason.
Outcome WriteError(const std::string& path, const Outcome& written) {
  std::error_code ec;
  fs::path p(path);
  // A bare file name is checked against the current folder.
  fs::path parent = p.parent_path().empty() ? fs::path(".") : p.parent_path();
  // A missing folder is reported as the classic path-not-found error without further detail.
  if (!fs::is_directory(parent, ec)) return SaveError(err::kPathNotFound);
  const int number = 75;  // Path/File access error
  const std::string description = ClassicDescription(number) + " (" + path + ": " + written.description + ")";
  return Outcome::Failure(SaveErrorText(number, description), number, "SaveAirfoilFile");
}

}  // namespace

Outcome SaveAirfoilFile(const BoxNumber& chordBox, const std::string& path, int code,
                        const CurrentAirfoil& airfoil, const SettingsStore& settings,
                        const SaveTitleBoxes& boxes) {
  // A code outside the table returns success without writing anything.
  if (code < 0 || code >= kSaveFormatCount) return Outcome::Ok();
  const double chord = chordBox.number.value_or(0.0);
  // The negated test also rejects NaN, since NaN > 0 is false; missing, zero and negative values
  // all fail the same way.
  if (!chordBox.number || !(chord > 0.0))
    return Outcome::Failure("The chord length must be a number greater than 0.  Nothing was saved.", 0,
                            "SaveAirfoilFile");
  ScaledContour c;
  std::vector<std::string> lines;
  try {
    // Element 0 of the generated arrays holds the point count, rounded half-even; the points sit
    // at 1..n.
    const long n = num::RoundHalfEven(airfoil.GeneratedX[0]);
    if (n < 1)
      return Outcome::Failure("The current airfoil has no points.  Nothing was saved.", 0, "SaveAirfoilFile");
    // An oversized count raises the subscript error, which the catch below turns into a failure
    // Outcome.
    if (n > kMaxAirfoilPoints) Raise(err::kSubscript);
    c.chord = chord;
    c.x.assign(n + 1, 0.0f);
    c.y.assign(n + 1, 0.0f);
    for (int i = 1; i <= n; ++i) {
      // The product is formed in double and then narrowed, so each scaled value is rounded once to
      // single precision.
      c.x[i] = ToSingle(static_cast<double>(airfoil.GeneratedX[i]) * chord);
      c.y[i] = ToSingle(static_cast<double>(airfoil.GeneratedY[i]) * chord);
    }
    lines = SaveFileLines(code, c, settings, boxes);
  } catch (const QwError& e) {
    return Outcome::Failure(SaveErrorText(e.number(), e.description()), e.number(), "SaveAirfoilFile");
  }
  // The name is checked only after the lines are built, so a format error is reported before a bad
  // file name; a path ending in a separator has an empty filename and gives error 52.
  if (path.empty() || fs::path(path).filename().empty()) return SaveError(52);  // Bad file name
  // Any write failure is mapped by WriteError to error 75, or to path-not-found when the folder is
  // absent.
  if (const Outcome w = WriteTextFileReplacing(path, lines); !w) return WriteError(path, w);
  return Outcome::Ok();
}

}  // namespace qw
