/*
 * A line edit whose password character and letter case are applied through Qt. The password byte
 * becomes a style-sheet character. The letter case is kept by a validator that rewrites every
 * input, and SetCharCase converts the text already present, since the validator sees only later
 * input.
 */
#include "objects/kv_edit.h"

#include <QTimer>
#include <QValidator>

#include "objects/qt_text.h"

namespace orvessa::objects {
namespace {

// Changes the case of whatever reaches the edit from the keyboard or the clipboard.
class CaseValidator : public QValidator {
 public:
  CaseValidator(text::CharCase char_case, QObject* parent)
      : QValidator(parent), char_case_(char_case) {}

  // Rewrites the input in place and always accepts, so nothing typed is ever refused, only
  // recased.
  State validate(QString& input, int& /*position*/) const override {
    input = Converted(input, char_case_);
    return Acceptable;
  }

  static QString Converted(const QString& input, text::CharCase char_case) {
    switch (char_case) {
      case text::CharCase::Upper:
        return input.toUpper();
      case text::CharCase::Lower:
        return input.toLower();
      case text::CharCase::Normal:
        break;
    }
    return input;
  }

 private:
  text::CharCase char_case_;
};

}  // namespace

TKVEdit::TKVEdit(QWidget* parent) : QLineEdit(parent) {}

void TKVEdit::SetPasswordChar(std::uint8_t character) {
  password_char_ = character;
  if (character == 0) {
    setEchoMode(Normal);
    setStyleSheet({});
    return;
  }
  setEchoMode(Password);
  // The byte is read as one Windows-1256 character; if it decodes to nothing, the edit shows '*'.
  const QString shown = FromCp1256(std::string_view(reinterpret_cast<const char*>(&character), 1));
  setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: %1 }")
                    .arg(shown.isEmpty() ? u'*' : shown.front().unicode()));
}

void TKVEdit::SetCharCase(text::CharCase char_case) {
  char_case_ = char_case;
  // The previous validator is deleted first, so choosing Normal leaves typing unconverted.
  delete validator();
  if (char_case == text::CharCase::Normal) return;
  setValidator(new CaseValidator(char_case, this));
  // setText does not pass through the validator, so the current text is converted here explicitly.
  setText(CaseValidator::Converted(text(), char_case));
}

void TKVEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // Later, so that the click that brought the focus does not undo the selection.
  if (AutoSelect) QTimer::singleShot(0, this, [this] { selectAll(); });
}

}  // namespace orvessa::objects
