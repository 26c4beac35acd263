/*
 * Decodes a script's message box style number into buttons, icon and default button, each taken
 * from its own four-bit field.
 */
#include "script/message_box_style.h"

namespace orvessa::script {
namespace {

std::vector<BoxAnswer> Buttons(int set) {
  using enum BoxAnswer;
  switch (set) {
    case 1:
      return {kOk, kCancel};
    case 2:
      return {kAbort, kRetry, kIgnore};
    case 3:
      return {kYes, kNo, kCancel};
    case 4:
      return {kYes, kNo};
    case 5:
      return {kRetry, kCancel};
    default:
      return {kOk};
  }
}

BoxIcon Icon(int code) {
  switch (code) {
    case 1:
      return BoxIcon::kError;
    case 2:
      return BoxIcon::kQuestion;
    case 3:
      return BoxIcon::kWarning;
    case 4:
      return BoxIcon::kInformation;
    default:
      return BoxIcon::kNone;
  }
}

}  // namespace

MessageBoxStyle DecodeMessageBoxStyle(int style) {
  MessageBoxStyle decoded;
  decoded.buttons = Buttons(style & 0xF);
  decoded.icon = Icon((style >> 4) & 0xF);
  // Style 0x123 gives set 3 (Yes, No, Cancel), icon 2 (question) and default index 1, which is No.
  const auto default_index = static_cast<std::size_t>((style >> 8) & 0xF);
  decoded.default_button = default_index < decoded.buttons.size() ? decoded.buttons[default_index]
                                                                  : decoded.buttons.front();
  return decoded;
}

}  // namespace orvessa::script
