/*
 * Applies the script operations numbered from 12 upward to the three control classes. Each
 * function is one switch over the code that writes the first argument (text, number, flag or hex
 * colour) into the widget, or into the colour and behaviour fields its class keeps. A code the
 * class does not take returns false and leaves the widget unchanged. For the edit box's table-read
 * codes, an argument the table cannot read still returns true but changes no setting. Text objects
 * redo their own sizing after the steps that change their extent.
 */
#include "app/control_operations.h"

#include <QWidget>
#include <cstdint>
#include <string>

#include "objects/build_helpers.h"
#include "objects/kv_button.h"
#include "objects/kv_edit.h"
#include "objects/kv_text.h"
#include "objects/palette_color.h"
#include "objects/qt_text.h"
#include "objects/tab_order.h"
#include "script/object_command.h"
#include "text/code_tables.h"
#include "text/colors.h"
#include "text/fonts.h"

namespace orvessa::app {
namespace {

// Codes 0 to 11 are the common operations, and these codes continue the same numbering. Each Apply
// function below takes only its own subset of them.
enum Code {
  kSetText = 12,
  kSetFont = 13,
  kSetFontColor = 14,
  kSetColor = 15,
  kSetHoverColor = 16,
  kSetClickColor = 17,
  kSetLayout = 18,
  kSetAlignment = 19,
  kSetWordWrap = 20,
  kSetTransparent = 22,
  kSetColorEvents = 23,
  kSetAutoSize = 24,
  kSetPasswordChar = 25,
  kSetMaxLength = 26,
  kSetTabOrder = 27,
  kSetCharCase = 28,
  kSetHoverBackColor = 29,
  kSetHoverFontColor = 30,
  kSetFocusBackColor = 31,
  kSetFocusFontColor = 32,
  kSetAutoSelect = 33,
  kSetBorder = 34,
  kSetBevelInner = 35,
  kSetBevelOuter = 36,
  kSetBevelKind = 37,
  kSetDefaultButton = 38,
};

// QLineEdit's own "no limit".
constexpr int kNoMaxLength = 32767;

// The colour is the first argument, written as hex RGB text.
text::Color ColorArgument(const script::ObjectOperation& operation) {
  return text::HexRGBToColor(operation.Text(1));
}

// The two alignment tables are read from digits.
std::string NumberText(const script::ObjectOperation& operation) {
  // The number 2, for instance, becomes the text "2" for the code tables.
  return std::to_string(operation.Number(1));
}

// The description is parsed once and then applied in two calls: first the face with its size, then
// bold, italic, underline and strike-out.
void SetFont(QWidget& widget, const std::string& description) {
  const text::FontDescription font = text::TextToFont(description);
  objects::SetFontFace(widget, font.name, font.size);
  objects::SetFontStyle(widget, font.bold, font.italic, font.underline, font.strike_out);
}

// Keeps the alignment bits under keep_mask and replaces all the others with flag. For example,
// with a horizontal keep_mask and flag AlignBottom, AlignRight|AlignTop becomes
// AlignRight|AlignBottom.
void SetTextAlignment(objects::TKVText& text, Qt::Alignment keep_mask, Qt::Alignment flag) {
  text.setAlignment((text.alignment() & keep_mask) | flag);
}

}  // namespace

// Steps that end in break (caption, font, word wrap, auto size) change what the label must fit, so
// they fall through to ApplyAutoSize. Steps that return at once change only colours, alignment or
// switches, and they skip it.
bool ApplyTextOperation(objects::TKVText& text, const script::ObjectOperation& operation) {
  switch (operation.Code()) {
    case kSetText:
      text.setText(objects::FromCp1256(operation.Text(1)));
      break;
    case kSetFont:
      SetFont(text, operation.Text(1));
      break;
    case kSetFontColor:
      objects::SetPaletteColor(text, QPalette::WindowText, ColorArgument(operation));
      return true;
    case kSetColor:
      // The normal colour is stored before SetColor paints with it. The hover and click colours
      // below are only stored.
      text.ColorNormal = ColorArgument(operation);
      text.SetColor(text.ColorNormal);
      return true;
    case kSetHoverColor:
      text.ColorHover = ColorArgument(operation);
      return true;
    case kSetClickColor:
      text.ColorClick = ColorArgument(operation);
      return true;
    case kSetLayout:
      // A layout code keeps the horizontal alignment bits and replaces the rest. An alignment
      // code, below, keeps the vertical bits instead.
      SetTextAlignment(text, Qt::AlignHorizontal_Mask,
                       objects::AlignmentFlag(text::TextLayoutFromCode(NumberText(operation))));
      return true;
    case kSetAlignment:
      SetTextAlignment(text, Qt::AlignVertical_Mask,
                       objects::AlignmentFlag(text::TextAlignFromCode(NumberText(operation))));
      return true;
    case kSetWordWrap:
      text.setWordWrap(operation.Flag(1));
      break;
    case kSetTransparent:
      text.SetTransparent(operation.Flag(1));
      return true;
    case kSetColorEvents:
      text.ColorEvents = operation.Flag(1);
      return true;
    case kSetAutoSize:
      text.AutoSize = operation.Flag(1);
      break;
    default:
      return false;
  }
  // A self-sizing label follows its caption, font and wrapping.
  text.ApplyAutoSize();
  return true;
}

// Colours are split by role. ColorNormal is the background shown now, through the Base palette
// role. The hover and focus pairs (background and font) are only stored on the edit.
bool ApplyEditOperation(objects::TKVEdit& edit, const script::ObjectOperation& operation) {
  switch (operation.Code()) {
    case kSetText:
      edit.setText(objects::FromCp1256(operation.Text(1)));
      return true;
    case kSetFont:
      SetFont(edit, operation.Text(1));
      return true;
    case kSetFontColor:
      objects::SetPaletteColor(edit, QPalette::Text, ColorArgument(operation));
      return true;
    case kSetColor:
      edit.ColorNormal = ColorArgument(operation);
      objects::SetPaletteColor(edit, QPalette::Base, edit.ColorNormal);
      return true;
    case kSetHoverColor:
    // Both codes set the same hover background.
    case kSetHoverBackColor:
      edit.ColorHover = ColorArgument(operation);
      return true;
    case kSetHoverFontColor:
      edit.ColorHoverF = ColorArgument(operation);
      return true;
    case kSetFocusBackColor:
      edit.ColorEnter = ColorArgument(operation);
      return true;
    case kSetFocusFontColor:
      edit.ColorEnterF = ColorArgument(operation);
      return true;
    case kSetColorEvents:
      edit.ColorEvents = operation.Flag(1);
      return true;
    case kSetAutoSize:
      edit.AutoSize = operation.Flag(1);
      return true;
    case kSetPasswordChar: {
      // An empty text turns masking off.
      const std::string text = operation.Text(1);
      // Only the first byte is used, so "ab" masks with 'a'.
      edit.SetPasswordChar(text.empty() ? 0 : static_cast<std::uint8_t>(text.front()));
      return true;
    }
    case kSetMaxLength: {
      const int length = operation.Number(1);
      // Zero or a negative length lifts the limit: a length of 0 gives 32767.
      edit.setMaxLength(length > 0 ? length : kNoMaxLength);
      return true;
    }
    case kSetTabOrder:
      objects::SetTabOrder(edit, operation.Number(1));
      return true;
    case kSetCharCase:
      // A code the table does not know leaves the case as it was, but the operation still counts
      // as taken.
      if (auto char_case = text::CharCaseFromCode(operation.Number(1))) {
        edit.SetCharCase(*char_case);
      }
      return true;
    case kSetAutoSelect:
      edit.AutoSelect = operation.Flag(1);
      return true;
    case kSetBorder:
      if (auto border = text::EditBorderFromCode(operation.Number(1))) {
        // Any known border other than Single turns the frame off.
        edit.setFrame(*border == text::EditBorder::Single);
      }
      return true;
    case kSetBevelInner:
      // The repaint below runs whether or not the code was known.
      if (auto cut = text::BevelCutFromCode(operation.Number(1))) edit.BevelInner = *cut;
      edit.update();
      return true;
    case kSetBevelOuter:
      if (auto cut = text::BevelCutFromCode(operation.Number(1))) edit.BevelOuter = *cut;
      edit.update();
      return true;
    case kSetBevelKind:
      if (auto kind = text::BevelKindFromCode(operation.Number(1))) edit.BevelKind = *kind;
      edit.update();
      return true;
    default:
      return false;
  }
}

// Buttons take only caption, font, text colour, focus rectangle, tab order and default state.
// Every other code, background colours included, returns false.
bool ApplyButtonOperation(objects::TKVButton& button, const script::ObjectOperation& operation) {
  switch (operation.Code()) {
    case kSetText:
      button.setText(objects::FromCp1256(operation.Text(1)));
      return true;
    case kSetFont:
      SetFont(button, operation.Text(1));
      return true;
    case kSetFontColor:
      objects::SetPaletteColor(button, QPalette::ButtonText, ColorArgument(operation));
      return true;
    case kSetWordWrap:
      // Buttons take this code for their focus rectangle.
      button.ShowFocusRect = operation.Flag(1);
      button.update();
      return true;
    case kSetTabOrder:
      objects::SetTabOrder(button, operation.Number(1));
      return true;
    case kSetDefaultButton:
      button.setDefault(operation.Flag(1));
      return true;
    default:
      return false;
  }
}

}  // namespace orvessa::app
