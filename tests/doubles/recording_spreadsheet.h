#pragma once
// Test double of Spreadsheet: keeps a copy of every workbook shown; answers with `answer`.
#include <vector>

#include "platform/spreadsheet.h"

namespace qw {

class RecordingSpreadsheet : public Spreadsheet {
 public:
  SpreadsheetResult Show(const Workbook& book) override {
    shown.push_back(book);
    return answer;
  }
  std::vector<Workbook> shown;
  SpreadsheetResult answer{Outcome::Ok(), "recorded.xlsx"};
};

}  // namespace qw
