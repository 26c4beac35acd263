/*
 * Declares the script operations on text labels, edit boxes and buttons, grouped by kind of
 * widget; each takes the widget and the operation whose first argument it reads. The two shared
 * operations take any QWidget, so font and tab order work on edit boxes and buttons alike.
 */
#pragma once

class QWidget;

namespace orvessa::objects {
class TKVButton;
class TKVEdit;
class TKVText;
}  // namespace orvessa::objects
namespace orvessa::script {
class ObjectOperation;
}

namespace orvessa::app::operations {

// Texts: caption, font, colours, layout, wrapping, transparency and sizing. A self-sizing text
// follows its caption, font and wrapping.
void SetTextCaption(objects::TKVText& text, const script::ObjectOperation& operation);
// The argument is a font description text, read by TextToFont.
void SetTextFont(objects::TKVText& text, const script::ObjectOperation& operation);
void SetTextFontColor(objects::TKVText& text, const script::ObjectOperation& operation);
// Background colour, shown at once; hover and click colours are only stored.
void SetTextColor(objects::TKVText& text, const script::ObjectOperation& operation);
void SetTextHoverColor(objects::TKVText& text, const script::ObjectOperation& operation);
void SetTextClickColor(objects::TKVText& text, const script::ObjectOperation& operation);
// Layout sets the vertical placement, alignment the horizontal; each keeps the other.
void SetTextLayout(objects::TKVText& text, const script::ObjectOperation& operation);
void SetTextAlignment(objects::TKVText& text, const script::ObjectOperation& operation);
void SetTextWordWrap(objects::TKVText& text, const script::ObjectOperation& operation);
void SetTextTransparent(objects::TKVText& text, const script::ObjectOperation& operation);
void SetTextColorEvents(objects::TKVText& text, const script::ObjectOperation& operation);
void SetTextAutoSize(objects::TKVText& text, const script::ObjectOperation& operation);

// Edit boxes: text, colours of their three states, typing rules and frame.
void SetEditText(objects::TKVEdit& edit, const script::ObjectOperation& operation);
// Colour of the letters, shown at once.
void SetEditFontColor(objects::TKVEdit& edit, const script::ObjectOperation& operation);
// Background colour, shown at once and kept as the normal colour.
void SetEditColor(objects::TKVEdit& edit, const script::ObjectOperation& operation);
// Hover and focus colours are only stored.
void SetEditHoverColor(objects::TKVEdit& edit, const script::ObjectOperation& operation);
void SetEditHoverFontColor(objects::TKVEdit& edit, const script::ObjectOperation& operation);
void SetEditFocusBackColor(objects::TKVEdit& edit, const script::ObjectOperation& operation);
void SetEditFocusFontColor(objects::TKVEdit& edit, const script::ObjectOperation& operation);
void SetEditColorEvents(objects::TKVEdit& edit, const script::ObjectOperation& operation);
// Stores the flag only.
void SetEditAutoSize(objects::TKVEdit& edit, const script::ObjectOperation& operation);
// An empty text turns masking off.
void SetEditPasswordChar(objects::TKVEdit& edit, const script::ObjectOperation& operation);
// 0 is no limit.
void SetEditMaxLength(objects::TKVEdit& edit, const script::ObjectOperation& operation);
// Codes the table does not know are ignored; the same holds for the border and the bevels.
void SetEditCharCase(objects::TKVEdit& edit, const script::ObjectOperation& operation);
void SetEditAutoSelect(objects::TKVEdit& edit, const script::ObjectOperation& operation);
// The single border shows a frame; another known border hides it.
void SetEditBorder(objects::TKVEdit& edit, const script::ObjectOperation& operation);
// Each bevel operation repaints the edit, even for an unknown code.
void SetEditBevelInner(objects::TKVEdit& edit, const script::ObjectOperation& operation);
void SetEditBevelOuter(objects::TKVEdit& edit, const script::ObjectOperation& operation);
void SetEditBevelKind(objects::TKVEdit& edit, const script::ObjectOperation& operation);

// Buttons: caption, font colour, focus rectangle and the page's default button.
void SetButtonCaption(objects::TKVButton& button, const script::ObjectOperation& operation);
void SetButtonFontColor(objects::TKVButton& button, const script::ObjectOperation& operation);
// Flag 1 shows or hides the focus rectangle.
void SetButtonFocusRect(objects::TKVButton& button, const script::ObjectOperation& operation);
// Sets the widget's default-button flag from flag 1.
void SetButtonDefault(objects::TKVButton& button, const script::ObjectOperation& operation);

// Edit boxes and buttons alike.
void SetControlFont(QWidget& control, const script::ObjectOperation& operation);
// Passes the number to SetTabOrder unchanged.
void SetControlTabOrder(QWidget& control, const script::ObjectOperation& operation);

}  // namespace orvessa::app::operations
