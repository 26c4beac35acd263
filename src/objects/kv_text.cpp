#include "objects/kv_text.h"

#include <QStyle>

#include "objects/palette_color.h"

namespace orvessa::objects {

TKVText::TKVText(QWidget* parent) : QLabel(parent) {
  // Captions are shown as written, never as rich text.
  setTextFormat(Qt::PlainText);
  setAutoFillBackground(true);
}

void TKVText::SetColor(text::Color color) {
  SetPaletteColor(*this, QPalette::Window, color);
}

void TKVText::SetTransparent(bool transparent) {
  setAutoFillBackground(!transparent);
}

void TKVText::ApplyAutoSize() {
  if (!AutoSize) return;
  const QSize fitted = wordWrap() ? QSize(width(), heightForWidth(width())) : sizeHint();
  // A right-aligned label keeps its right edge, so its text stays where it was.
  const bool right_aligned =
      QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignRight;
  const int left = right_aligned ? x() + width() - fitted.width() : x();
  setGeometry(left, y(), fitted.width(), fitted.height());
}

}  // namespace orvessa::objects
