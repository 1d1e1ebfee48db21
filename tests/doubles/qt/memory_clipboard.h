#pragma once
// Test double of the clipboard: keeps what was put on it and counts the puts.
#include <QImage>
#include <string>

#include "platform/qt/qt_platform.h"

namespace qw::platform {

class MemoryClipboard : public Clipboard {
 public:
  void SetImage(const QImage& i) override { image = i; ++images; }
  void SetText(const std::string& t) override { text = t; ++texts; }
  QImage image;
  std::string text;
  int images = 0, texts = 0;
};

}  // namespace qw::platform
