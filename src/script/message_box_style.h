#pragma once

#include <vector>

namespace orvessa::script {

// The answers of a script's message box, as the scripts number them.
enum class BoxAnswer {
  kOk = 1,
  kCancel = 2,
  kAbort = 3,
  kRetry = 4,
  kIgnore = 5,
  kYes = 6,
  kNo = 7
};

enum class BoxIcon { kNone, kError, kQuestion, kWarning, kInformation };

// The buttons, icon and default button that a script's style flags ask for: the button set in
// the lowest four bits, the icon in the next four, the default button (first, second, third)
// in the four after. Unknown sets give OK alone; a default past the last button is the first.
struct MessageBoxStyle {
  std::vector<BoxAnswer> buttons;
  BoxIcon icon = BoxIcon::kNone;
  BoxAnswer default_button = BoxAnswer::kOk;
};

MessageBoxStyle DecodeMessageBoxStyle(int style);

}  // namespace orvessa::script
