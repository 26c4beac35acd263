#pragma once

#include <QLabel>

#include "objects/page_object.h"
#include "text/colors.h"

namespace orvessa::objects {

// A text object: a label with the author's colours, cursor code and mouse scripts.
class TKVText : public QLabel, public PageObject {
 public:
  explicit TKVText(QWidget* parent = nullptr);
  ObjectKind Kind() const override { return ObjectKind::kText; }

  // The label's own colour, shown unless it is transparent.
  void SetColor(text::Color color);
  void SetTransparent(bool transparent);
  bool Transparent() const { return !autoFillBackground(); }

  // Fits the label to its caption when AutoSize is on; a word-wrapped label keeps its width.
  void ApplyAutoSize();

  text::Color ColorNormal = 0;  // also the font colour
  text::Color ColorHover = 0;
  text::Color ColorClick = 0;
  int RealCursor = 0;
  bool ColorEvents = false;
  bool AutoSize = false;
};

}  // namespace orvessa::objects
