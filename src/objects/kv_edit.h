#pragma once

#include <QLineEdit>
#include <cstdint>

#include "objects/page_object.h"
#include "objects/stacking.h"
#include "text/code_tables.h"
#include "text/colors.h"

namespace orvessa::objects {

// An edit box: a single-line edit with the author's colours for its normal, hover and entered
// states, cursor code and scripts.
class TKVEdit : public QLineEdit, public WindowedControl, public PageObject {
 public:
  explicit TKVEdit(QWidget* parent = nullptr);
  ObjectKind Kind() const override { return ObjectKind::kEdit; }

  // 0 shows what is typed; any other byte (Windows-1256) hides every character behind it.
  void SetPasswordChar(std::uint8_t character);
  std::uint8_t PasswordChar() const { return password_char_; }
  // Converts the text now and whatever is typed later.
  void SetCharCase(text::CharCase char_case);
  text::CharCase CharCase() const { return char_case_; }

  text::Color ColorNormal = 0, ColorHover = 0, ColorEnter = 0;
  text::Color ColorNormalF = 0, ColorHoverF = 0, ColorEnterF = 0;
  bool ColorEvents = false;
  int RealCursor = 0;

  bool AutoSelect = true;  // select all on entry
  bool AutoSize = true;
  bool Ctl3D = true;
  text::BevelCut BevelInner = text::BevelCut::Raised;
  text::BevelCut BevelOuter = text::BevelCut::Lowered;
  text::BevelKind BevelKind = text::BevelKind::None;

 protected:
  void focusInEvent(QFocusEvent* event) override;

 private:
  std::uint8_t password_char_ = 0;
  text::CharCase char_case_ = text::CharCase::Normal;
};

}  // namespace orvessa::objects
