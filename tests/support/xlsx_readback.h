/*
 * Loads a whole workbook into one XlsxSheet per sheet, in workbook order, so tests can check what
 * a writer produced. ReadXlsx pulls each XML part out of the archive through UnzipEntry. It first
 * builds the shared-string table and the list that maps a style index to a format, then walks each
 * sheet's cells and resolves them against both. Parsing uses regular expressions over the raw
 * text, so only attributes in the fixed order the patterns spell out are matched. A part that
 * cannot be read comes back as an empty string, which simply yields no matches.
 */
#pragma once
// Reads an .xlsx file back for tests: sheet names, cell values, number formats and column
// widths, taken from the archive's XML with the unzip program.
#include <cstdio>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace qw::test {

// Runs unzip -p to stream one entry to stdout and collects it in 4 KB reads. Stderr is discarded,
// so a missing entry or file gives an empty string rather than an error.
inline std::string UnzipEntry(const std::string& file, const std::string& entry) {
  std::string cmd = "unzip -p '" + file + "' '" + entry + "' 2>/dev/null";
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}

// Replaces the five predefined entities, with &amp; last so that "&amp;lt;" ends as "&lt;" and not
// "<". Each search resumes after the inserted text, so a replacement is never scanned again.
inline std::string XmlUnescape(std::string s) {
  const std::pair<const char*, const char*> ents[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (auto [from, to] : ents)
    for (size_t p = 0; (p = s.find(from, p)) != std::string::npos; p += std::string(to).size())
      s.replace(p, std::string(from).size(), to);
  return s;
}

// Reads column letters as base 26 with no zero digit, giving a 1-based number: "A" is 1, "Z" is 26
// and "AB" is 1*26+2 = 28. Only upper-case letters give these values.
inline int ColumnNumber(const std::string& letters) {
  int c = 0;
  for (char ch : letters) c = c * 26 + (ch - 'A' + 1);
  return c;
}

// Holds one cell's value: number counts only when isText is false, and text only when it is true.
struct XlsxCell {
  bool isText = false;
  std::string text;
  double number = 0;
  std::string format;  // "" for the general format
};

struct XlsxSheet {
  std::string name;
  std::map<std::pair<int, int>, XlsxCell> cells;  // only cells with a value
  std::map<std::pair<int, int>, std::string> formats;  // every cell with a style, blanks too
  // Maps a 1-based column number to its width, with one entry for each column a col range covers.
  std::map<int, double> widths;
  // Points into the map and stays valid until cells changes; it is null for a blank or missing
  // cell.
  const XlsxCell* At(int r, int c) const {
    auto it = cells.find({r, c});
    return it == cells.end() ? nullptr : &it->second;
  }
  std::string Text(int r, int c) const { auto* x = At(r, c); return x && x->isText ? x->text : ""; }
  // Returns -1e300 when (r, c) holds no numeric cell, so an absent number shows up as a failed
  // comparison and not as zero.
  double Number(int r, int c) const { auto* x = At(r, c); return x && !x->isText ? x->number : -1e300; }
  std::string Format(int r, int c) const {
    auto it = formats.find({r, c});
    return it == formats.end() ? "" : it->second;
  }
  // Scans every cell and returns 0 when column c holds no cell with a value, since rows start at
  // 1.
  int LastRowOfColumn(int c) const {
    int r = 0;
    for (auto& [rc, v] : cells) if (rc.second == c && rc.first > r) r = rc.first;
    return r;
  }
};

inline std::vector<XlsxSheet> ReadXlsx(const std::string& file) {
  std::vector<XlsxSheet> sheets;
  std::vector<std::string> shared;
  std::string sst = UnzipEntry(file, "xl/sharedStrings.xml");
  // A rich-text item splits its string into several <t> runs, whose contents are joined in order.
  // This way index k of shared matches the k-th <si>.
  std::regex si("<si>([\\s\\S]*?)</si>"), t("<t[^>]*>([\\s\\S]*?)</t>");
  for (std::sregex_iterator it(sst.begin(), sst.end(), si), end; it != end; ++it) {
    std::string body = (*it)[1], joined;
    for (std::sregex_iterator jt(body.begin(), body.end(), t); jt != end; ++jt) joined += (*jt)[1];
    shared.push_back(XmlUnescape(joined));
  }
  // Number formats of the cell styles.
  std::string styles = UnzipEntry(file, "xl/styles.xml");
  std::map<int, std::string> codes;
  std::regex numfmt("<numFmt numFmtId=\"(\\d+)\" formatCode=\"([^\"]*)\"");
  for (std::sregex_iterator it(styles.begin(), styles.end(), numfmt), end; it != end; ++it)
    codes[std::stoi((*it)[1])] = XmlUnescape((*it)[2]);
  std::vector<std::string> xfFormats;
  std::smatch m;
  if (std::regex_search(styles, m, std::regex("<cellXfs[^>]*>([\\s\\S]*?)</cellXfs>"))) {
    std::string xfs = m[1];
    // The k-th xf inside cellXfs is style index k, which a cell's s attribute refers to. Ids
    // without a numFmt entry, 0 among them, yield "".
    std::regex xf("<xf [^>]*numFmtId=\"(\\d+)\"");
    for (std::sregex_iterator it(xfs.begin(), xfs.end(), xf), end; it != end; ++it) {
      int id = std::stoi((*it)[1]);
      xfFormats.push_back(codes.count(id) ? codes[id] : "");
    }
  }
  std::string wbx = UnzipEntry(file, "xl/workbook.xml");
  std::regex sheetRe("<sheet name=\"([^\"]*)\"");
  int index = 0;
  for (std::sregex_iterator it(wbx.begin(), wbx.end(), sheetRe), end; it != end; ++it) {
    XlsxSheet sheet;
    sheet.name = XmlUnescape((*it)[1]);
    // Reads the n-th sheet element of the workbook from worksheets/sheetn.xml.
    std::string xml = UnzipEntry(file, "xl/worksheets/sheet" + std::to_string(++index) + ".xml");
    std::regex col("<col min=\"(\\d+)\" max=\"(\\d+)\" width=\"([0-9.]+)\"");
    // Gives each column from min to max the same width: min 2, max 4 and width 12 set widths[2],
    // [3] and [4] to 12.
    for (std::sregex_iterator ct(xml.begin(), xml.end(), col); ct != end; ++ct)
      for (int c = std::stoi((*ct)[1]); c <= std::stoi((*ct)[2]); ++c) sheet.widths[c] = std::stod((*ct)[3]);
    // Group 5 is empty for a self-closing cell, so such a cell can carry a style but never a
    // value.
    std::regex cell("<c r=\"([A-Z]+)(\\d+)\"([^>]*?)(/>|>([\\s\\S]*?)</c>)");
    std::regex sAttr("s=\"(\\d+)\""), tAttr("t=\"(\\w+)\""), v("<v>([\\s\\S]*?)</v>"),
        is("<is>[\\s\\S]*?<t[^>]*>([\\s\\S]*?)</t>");
    for (std::sregex_iterator ct(xml.begin(), xml.end(), cell); ct != end; ++ct) {
      int c = ColumnNumber((*ct)[1]), r = std::stoi((*ct)[2]);
      std::string attrs = (*ct)[3], body = (*ct)[5];
      std::smatch a;
      // Records the style before the value is looked at, so a styled blank still appears in
      // formats.
      if (std::regex_search(attrs, a, sAttr)) {
        size_t s = std::stoul(a[1]);
        if (s < xfFormats.size()) sheet.formats[{r, c}] = xfFormats[s];
      }
      std::string type;
      if (std::regex_search(attrs, a, tAttr)) type = a[1];
      std::smatch b;
      XlsxCell x;
      // A t="s" cell holds an index into the shared-string table, "inlineStr" keeps its text
      // inside the cell and "str" holds a formula's string result. Any other cell with a <v> is
      // read as a number.
      if (type == "s" && std::regex_search(body, b, v)) {
        x.isText = true;
        x.text = shared.at(std::stoul(b[1]));
      } else if (type == "inlineStr" && std::regex_search(body, b, is)) {
        x.isText = true;
        x.text = XmlUnescape(b[1]);
      } else if (type == "str" && std::regex_search(body, b, v)) {
        x.isText = true;
        x.text = XmlUnescape(b[1]);
      } else if (std::regex_search(body, b, v)) {
        x.number = std::stod(b[1]);
      } else {
        continue;  // a blank with a style
      }
      // Relies on formats already being filled for this cell above; an unstyled cell gets "".
      x.format = sheet.Format(r, c);
      sheet.cells[{r, c}] = x;
    }
    sheets.push_back(std::move(sheet));
  }
  return sheets;
}

}  // namespace qw::test
