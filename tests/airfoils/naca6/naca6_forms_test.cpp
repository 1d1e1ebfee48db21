// The compiled thickness forms against their table file, and the properties every NACA 6- and
// 6A-series thickness form has.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "airfoils/naca6/naca6_forms.h"

using namespace qw;
using namespace qw::naca6;

namespace {

struct Csv {
  std::vector<std::string> names;           // column names after x_percent
  std::vector<std::vector<double>> values;  // [row][column], column 0 = x_percent
};

Csv ReadForms() {
  Csv c;
  std::ifstream in(std::string(QW_TEST_DATA) + "/naca6-thickness-forms.csv");
  std::string line;
  std::getline(in, line);
  std::stringstream head(line);
  std::string cell;
  std::getline(head, cell, ',');
  while (std::getline(head, cell, ',')) c.names.push_back(cell);
  while (std::getline(in, line)) {
    std::stringstream row(line);
    std::vector<double> v;
    while (std::getline(row, cell, ',')) v.push_back(std::stod(cell));
    c.values.push_back(v);
  }
  return c;
}

int Thickness(const std::string& name) { return std::stoi(name.substr(name.size() - 2)); }
int SeriesDigit(const std::string& name) { return name[1] - '0'; }

}  // namespace

TEST(Naca6Forms, CompiledTablesAreTheTableFile) {
  const Csv c = ReadForms();
  ASSERT_EQ(c.names.size(), 61u);
  ASSERT_EQ(c.values.size(), 26u);
  const Naca6Tables& t = LoadNACA6Tables();
  int plain = 0, sixA = 0;
  for (std::size_t col = 0; col < c.names.size(); ++col) {
    const bool isA = c.names[col].find('A') != std::string::npos;
    const int k = isA ? ++sixA : ++plain;  // the file lists the forms in form-number order
    for (int j = 1; j <= 26; ++j) {
      EXPECT_EQ(t.NACA6StationX[j], c.values[j - 1][0] / 100.0);
      const double v = isA ? t.NACA6AFormY(k, j) : t.NACA6FormY(k, j);
      EXPECT_EQ(v, c.values[j - 1][col + 1] / 100.0) << c.names[col] << " station " << j;
    }
  }
  EXPECT_EQ(plain, 40);
  EXPECT_EQ(sixA, 21);
}

TEST(Naca6Forms, EveryFormHasTheFamilysShape) {
  const Csv c = ReadForms();
  const Naca6Tables& t = LoadNACA6Tables();
  const double sixATrailingEdge[] = {0.013, 0.018, 0.021, 0.025, 0.032, 0.0402, 0.0496};
  int plain = 0, sixA = 0;
  for (const std::string& name : c.names) {
    const bool isA = name.find('A') != std::string::npos;
    const int k = isA ? ++sixA : ++plain;
    const auto y = [&](int j) { return isA ? t.NACA6AFormY(k, j) : t.NACA6FormY(k, j); };
    const int tt = Thickness(name), s = SeriesDigit(name);
    EXPECT_EQ(y(1), 0.0) << name;
    EXPECT_EQ(y(26), isA ? sixATrailingEdge[(k - 1) % 7] / 100.0 : 0.0) << name;
    // One maximum, at the station the series has it, between t/2 - 0.033 % and t/2.
    int peak = 1;
    for (int j = 2; j <= 26; ++j)
      if (y(j) > y(peak)) peak = j;
    int expected = s == 3 ? 13 : s == 4 ? 14 : s == 5 ? 14 : s == 6 ? 15 : 16;  // 35..50 %
    if (s == 4 && !isA && tt >= 15) expected = 13;
    EXPECT_EQ(peak, expected) << name;
    EXPECT_LE(y(peak), tt / 200.0 + 1e-12) << name;
    EXPECT_GE(y(peak), tt / 200.0 - 0.00033 - 1e-12) << name;
    for (int j = 2; j <= 26; ++j) {
      if (j <= peak) EXPECT_GT(y(j), y(j - 1)) << name << " station " << j;
      else EXPECT_LT(y(j), y(j - 1)) << name << " station " << j;
    }
  }
}

TEST(Naca6Forms, TabulatedValuesAndStations) {
  const Naca6Tables& t = LoadNACA6Tables();
  EXPECT_EQ(t.NACA6StationX[2], 0.005);
  EXPECT_EQ(t.NACA6StationX[4], 0.0125);
  EXPECT_EQ(t.NACA6StationX[8], 0.10);
  EXPECT_EQ(t.NACA6StationX[26], 1.0);
  for (int j = 9; j <= 26; ++j) EXPECT_NEAR(t.NACA6StationX[j] - t.NACA6StationX[j - 1], 0.05, 1e-15);
  EXPECT_EQ(t.NACA6FormY(4, 13), 0.05);          // 63-010 at 35 %
  EXPECT_EQ(t.NACA6FormY(36, 16), 4.9975 / 100);  // 67-010 at 50 %
  EXPECT_EQ(t.NACA6AFormY(3, 26), 0.021 / 100);   // 63A010 trailing edge
  EXPECT_EQ(t.NACA6AFormY(21, 26), 0.0496 / 100); // 65A021 trailing edge
}

// The 63-008 ordinate at 20 % chord is 3.5500 % (a value of 3.5260 in circulation breaks the
// column): it lies between the 63-006 and 63-010 forms scaled to 8 % and keeps the column's
// second differences of one sign around it.
TEST(Naca6Forms, The63008ColumnIsSmoothAt20Percent) {
  const Naca6Tables& t = LoadNACA6Tables();
  const double y = t.NACA6FormY(2, 10);
  EXPECT_EQ(y, 0.0355);
  EXPECT_GT(y, t.NACA6FormY(1, 10) * 8 / 6 - 0.0001);
  EXPECT_LT(y, t.NACA6FormY(4, 10) * 8 / 10 + 0.0001);
  for (int j = 9; j <= 11; ++j)
    EXPECT_LT(t.NACA6FormY(2, j + 1) - 2 * t.NACA6FormY(2, j) + t.NACA6FormY(2, j - 1), 0.0) << j;
}
