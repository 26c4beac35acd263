/*
 * Carries out script operations on text labels, edit boxes and buttons by reading the operation's
 * first argument as a text, number, colour or flag and writing it to the widget. Colours arrive as
 * hex RGB text; captions arrive in code page 1256 and pass through FromCp1256. Numbered codes for
 * case, border and bevels go through lookups that may find nothing, and then the setting stays as
 * it was. Labels call ApplyAutoSize after each change to caption, font, wrapping or the auto-size
 * flag.
 */
#include "app/operations/control_operations.h"

#include <QFont>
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

namespace orvessa::app::operations {
namespace {

// QLineEdit's own "no limit".
constexpr int kNoMaxLength = 32767;

// Argument 1 is hex RGB text, turned into a colour by HexRGBToColor.
text::Color ColorArgument(const script::ObjectOperation& operation) {
  return text::HexRGBToColor(operation.Text(1));
}

// The two alignment tables are read from digits.
std::string NumberText(const script::ObjectOperation& operation) {
  // The code tables take text, so argument 1 becomes its decimal digits, e.g. 2 becomes "2".
  return std::to_string(operation.Number(1));
}

// Starts from the widget's current font and changes face, size and the four style flags, keeping
// its other properties; setFont is called once with the result.
void SetFont(QWidget& widget, const std::string& description) {
  const text::FontDescription font = text::TextToFont(description);
  QFont changed = widget.font();
  objects::SetFontFace(changed, font.name, font.size);
  objects::SetFontStyle(changed, font.bold, font.italic, font.underline, font.strike_out);
  widget.setFont(changed);
}

// Keeps the bits in keep_mask and replaces the rest with flag; e.g. AlignLeft|AlignTop with
// keep_mask AlignHorizontal_Mask and flag AlignVCenter gives AlignLeft|AlignVCenter.
void AlignText(objects::TKVText& text, Qt::Alignment keep_mask, Qt::Alignment flag) {
  text.setAlignment((text.alignment() & keep_mask) | flag);
}

}  // namespace

void SetTextCaption(objects::TKVText& text, const script::ObjectOperation& operation) {
  text.setText(objects::FromCp1256(operation.Text(1)));
  // ApplyAutoSize comes after setText so that it measures the new caption.
  text.ApplyAutoSize();
}

void SetTextFont(objects::TKVText& text, const script::ObjectOperation& operation) {
  SetFont(text, operation.Text(1));
  text.ApplyAutoSize();
}

// Sets the WindowText palette role, the label's letters; the background belongs to SetTextColor.
void SetTextFontColor(objects::TKVText& text, const script::ObjectOperation& operation) {
  objects::SetPaletteColor(text, QPalette::WindowText, ColorArgument(operation));
}

void SetTextColor(objects::TKVText& text, const script::ObjectOperation& operation) {
  // The normal colour is stored as well as shown; the hover and click colours below are only
  // stored.
  text.ColorNormal = ColorArgument(operation);
  text.SetColor(text.ColorNormal);
}

void SetTextHoverColor(objects::TKVText& text, const script::ObjectOperation& operation) {
  text.ColorHover = ColorArgument(operation);
}

void SetTextClickColor(objects::TKVText& text, const script::ObjectOperation& operation) {
  text.ColorClick = ColorArgument(operation);
}

void SetTextLayout(objects::TKVText& text, const script::ObjectOperation& operation) {
  // Clears the vertical bits and puts in the layout flag; the horizontal alignment stays.
  AlignText(text, Qt::AlignHorizontal_Mask,
            objects::AlignmentFlag(text::TextLayoutFromCode(NumberText(operation))));
}

void SetTextAlignment(objects::TKVText& text, const script::ObjectOperation& operation) {
  // Clears the horizontal bits and puts in the alignment flag; the vertical layout stays.
  AlignText(text, Qt::AlignVertical_Mask,
            objects::AlignmentFlag(text::TextAlignFromCode(NumberText(operation))));
}

void SetTextWordWrap(objects::TKVText& text, const script::ObjectOperation& operation) {
  text.setWordWrap(operation.Flag(1));
  text.ApplyAutoSize();
}

void SetTextTransparent(objects::TKVText& text, const script::ObjectOperation& operation) {
  text.SetTransparent(operation.Flag(1));
}

void SetTextColorEvents(objects::TKVText& text, const script::ObjectOperation& operation) {
  text.ColorEvents = operation.Flag(1);
}

void SetTextAutoSize(objects::TKVText& text, const script::ObjectOperation& operation) {
  // AutoSize is written first, so ApplyAutoSize sees the new flag; it runs whether the flag was
  // turned on or off.
  text.AutoSize = operation.Flag(1);
  text.ApplyAutoSize();
}

void SetEditText(objects::TKVEdit& edit, const script::ObjectOperation& operation) {
  edit.setText(objects::FromCp1256(operation.Text(1)));
}

void SetEditFontColor(objects::TKVEdit& edit, const script::ObjectOperation& operation) {
  // Letters use the Text role, the background the Base role.
  objects::SetPaletteColor(edit, QPalette::Text, ColorArgument(operation));
}

void SetEditColor(objects::TKVEdit& edit, const script::ObjectOperation& operation) {
  // Shown at once through the Base role and kept in ColorNormal.
  edit.ColorNormal = ColorArgument(operation);
  objects::SetPaletteColor(edit, QPalette::Base, edit.ColorNormal);
}

// Hover and focus colours, for background and letters, are only stored; nothing here repaints the
// edit.
void SetEditHoverColor(objects::TKVEdit& edit, const script::ObjectOperation& operation) {
  edit.ColorHover = ColorArgument(operation);
}

void SetEditHoverFontColor(objects::TKVEdit& edit, const script::ObjectOperation& operation) {
  edit.ColorHoverF = ColorArgument(operation);
}

void SetEditFocusBackColor(objects::TKVEdit& edit, const script::ObjectOperation& operation) {
  edit.ColorEnter = ColorArgument(operation);
}

void SetEditFocusFontColor(objects::TKVEdit& edit, const script::ObjectOperation& operation) {
  edit.ColorEnterF = ColorArgument(operation);
}

void SetEditColorEvents(objects::TKVEdit& edit, const script::ObjectOperation& operation) {
  edit.ColorEvents = operation.Flag(1);
}

void SetEditAutoSize(objects::TKVEdit& edit, const script::ObjectOperation& operation) {
  edit.AutoSize = operation.Flag(1);
}

void SetEditPasswordChar(objects::TKVEdit& edit, const script::ObjectOperation& operation) {
  const std::string text = operation.Text(1);
  // Only the first byte is used, as an unsigned 8-bit value; e.g. "#x" masks with '#'.
  edit.SetPasswordChar(text.empty() ? 0 : static_cast<std::uint8_t>(text.front()));
}

void SetEditMaxLength(objects::TKVEdit& edit, const script::ObjectOperation& operation) {
  const int length = operation.Number(1);
  // Zero and negative numbers both give kNoMaxLength; e.g. -5 sets 32767, while 12 sets 12.
  edit.setMaxLength(length > 0 ? length : kNoMaxLength);
}

void SetEditCharCase(objects::TKVEdit& edit, const script::ObjectOperation& operation) {
  // A code with no case in the table leaves the current case alone.
  if (auto char_case = text::CharCaseFromCode(operation.Number(1))) edit.SetCharCase(*char_case);
}

void SetEditAutoSelect(objects::TKVEdit& edit, const script::ObjectOperation& operation) {
  edit.AutoSelect = operation.Flag(1);
}

void SetEditBorder(objects::TKVEdit& edit, const script::ObjectOperation& operation) {
  if (auto border = text::EditBorderFromCode(operation.Number(1))) {
    // Only the single border shows a frame; another known border hides it, and an unknown code
    // changes nothing.
    edit.setFrame(*border == text::EditBorder::Single);
  }
}

void SetEditBevelInner(objects::TKVEdit& edit, const script::ObjectOperation& operation) {
  if (auto cut = text::BevelCutFromCode(operation.Number(1))) edit.BevelInner = *cut;
  // Repaints even when the code was unknown and nothing changed.
  edit.update();
}

void SetEditBevelOuter(objects::TKVEdit& edit, const script::ObjectOperation& operation) {
  if (auto cut = text::BevelCutFromCode(operation.Number(1))) edit.BevelOuter = *cut;
  edit.update();
}

void SetEditBevelKind(objects::TKVEdit& edit, const script::ObjectOperation& operation) {
  if (auto kind = text::BevelKindFromCode(operation.Number(1))) edit.BevelKind = *kind;
  edit.update();
}

void SetButtonCaption(objects::TKVButton& button, const script::ObjectOperation& operation) {
  button.setText(objects::FromCp1256(operation.Text(1)));
}

void SetButtonFontColor(objects::TKVButton& button, const script::ObjectOperation& operation) {
  objects::SetPaletteColor(button, QPalette::ButtonText, ColorArgument(operation));
}

// Buttons take the word-wrap code for their focus rectangle.
void SetButtonFocusRect(objects::TKVButton& button, const script::ObjectOperation& operation) {
  button.ShowFocusRect = operation.Flag(1);
  // Only the drawing changes, so a repaint is requested.
  button.update();
}

void SetButtonDefault(objects::TKVButton& button, const script::ObjectOperation& operation) {
  button.setDefault(operation.Flag(1));
}

void SetControlFont(QWidget& control, const script::ObjectOperation& operation) {
  // Same font handling as the labels, but with no ApplyAutoSize after it.
  SetFont(control, operation.Text(1));
}

void SetControlTabOrder(QWidget& control, const script::ObjectOperation& operation) {
  // The number goes to SetTabOrder unchanged.
  objects::SetTabOrder(control, operation.Number(1));
}

}  // namespace orvessa::app::operations
