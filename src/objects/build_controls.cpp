/*
 * Builds a page's text, edit box, button and list box objects. Each BuildObject clones the
 * template component, renames the clone to "OBJ" plus the authored name and copies the record's
 * settings onto it. Look and behaviour come first, then bounds, visibility and font, then text,
 * cursor and scripts. StackAsNewest is always the last step.
 */
#include <string>

#include "objects/build_helpers.h"
#include "objects/clone_component.h"
#include "objects/kv_button.h"
#include "objects/kv_edit.h"
#include "objects/kv_list_box.h"
#include "objects/kv_text.h"
#include "objects/object_builders.h"
#include "objects/palette_color.h"
#include "objects/qt_text.h"
#include "objects/stacking.h"
#include "objects/tab_order.h"
#include "text/code_tables.h"

// Text, edit box, button and list box.
namespace orvessa::objects {
namespace {

// The record stores the alignment as a number; it reaches the code table as its decimal string,
// e.g. 2 becomes "2".
Qt::Alignment HorizontalAlignment(int digit) {
  return AlignmentFlag(text::TextAlignFromCode(std::to_string(digit)));
}

Qt::Alignment VerticalAlignment(int digit) {
  return AlignmentFlag(text::TextLayoutFromCode(std::to_string(digit)));
}

// The bevel digits shared by edit boxes and list boxes; a digit outside its table keeps the
// setting.
template <class Control, class Record>
void SetBevels(Control& control, const Record& record) {
  // Each digit is checked on its own, so an unknown inner cut still lets a valid outer cut and
  // kind apply.
  if (auto cut = text::BevelCutFromCode(record.bevel_inner)) control.BevelInner = *cut;
  if (auto cut = text::BevelCutFromCode(record.bevel_outer)) control.BevelOuter = *cut;
  if (auto kind = text::BevelKindFromCode(record.bevel_kind)) control.BevelKind = *kind;
}

// Face and style in one change of the font: every change lays the control out again.
template <class Record>
void SetRecordFont(QWidget& control, const Record& record) {
  // Starting from the control's current font keeps whatever the record leaves unset, such as the
  // size when font_size is 0.
  QFont font = control.font();
  SetFontFace(font, record.font_name, record.font_size);
  SetFontStyle(font, record.bold, record.italic, record.underline, record.strike_out);
  control.setFont(font);
}

}  // namespace

void BuildObject(BuildContext& context, const container::Object& object,
                 const container::TextObject& record) {
  // If the clone is missing, RenameClone throws std::logic_error. If the clone is not a TKVText,
  // the dynamic_cast throws std::bad_cast.
  CloneComponent(context.window, "tkvtext");
  auto& text = RenameClone<TKVText>(context.window, "new_kelovarin_new_text",
                                    ComponentName("OBJ", object.name));
  text.setWordWrap(record.word_wrap);
  text.ColorNormal = record.ColorNormal;
  SetPaletteColors(text,
                   {{QPalette::WindowText, record.ColorNormal}, {QPalette::Window, record.color}});
  SetRightToLeft(text, record.right_to_left);
  text.SetTransparent(record.transparent);
  // Not absolute: right-to-left text mirrors its alignment, as the legacy labels did.
  text.setAlignment(HorizontalAlignment(record.alignment) |
                    VerticalAlignment(record.vertical_layout));
  // AutoSize is only stored here; ApplyAutoSize runs near the end, after the bounds, font and
  // caption are set.
  text.AutoSize = record.auto_size;
  text.ColorEvents = record.ColorEvents;
  text.ColorHover = record.ColorHover;
  text.ColorClick = record.ColorClick;

  SetBounds(text, record.left, record.top, record.width, record.height);
  // Shown once placed: showing an unplaced control sizes it to its contents first.
  text.setVisible(record.visible);
  text.setEnabled(record.enabled);
  SetHint(text, object);
  SetRecordFont(text, record);
  text.setText(FromCp1256(record.caption));
  text.RealCursor = record.RealCursor;
  // RealCursor keeps the authored code on the control, and the build services receive the same
  // code to set the shown cursor.
  SetCursorCode(text, record.RealCursor, context.services);
  // The scripts are only stored here; none of them runs while the object is built.
  text.Scripts.mouse_down = record.evntMDown;
  text.Scripts.mouse_up = record.evntMUp;
  text.Scripts.mouse_enter = record.evntMEnter;
  text.Scripts.mouse_leave = record.evntMLeave;
  text.ApplyAutoSize();
  StackAsNewest(text);
}

void BuildObject(BuildContext& context, const container::Object& object,
                 const container::EditObject& record) {
  CloneComponent(context.window, "tkvedit");
  auto& edit = RenameClone<TKVEdit>(context.window, "new_kelovarin_new_edit",
                                    ComponentName("OBJ", object.name));
  SetTabStop(edit, record.tab_stop);
  edit.setReadOnly(record.read_only);
  edit.AutoSelect = record.select_all_on_entry;
  SetRightToLeft(edit, record.right_to_left);
  edit.setEnabled(record.enabled);
  edit.ColorEvents = record.ColorEvents;
  edit.AutoSize = record.auto_size;
  edit.Ctl3D = record.three_d;
  edit.SetPasswordChar(record.password_char);
  SetBevels(edit, record);
  // A frame code that is not in the table keeps the template's frame; any known border other than
  // Single turns the frame off.
  if (auto border = text::EditBorderFromCode(record.frame)) {
    edit.setFrame(*border == text::EditBorder::Single);
  }
  // Both normal colours are stored on the control and also put into the palette, Text for the
  // foreground and Base for the field.
  edit.ColorNormalF = record.ColorNormalF;
  edit.ColorNormal = record.ColorNormal;
  SetPaletteColors(edit,
                   {{QPalette::Text, record.ColorNormalF}, {QPalette::Base, record.ColorNormal}});
  // The hover and enter colours are only stored; nothing here puts them into the palette.
  edit.ColorHover = record.ColorHover;
  edit.ColorHoverF = record.ColorHoverF;
  edit.ColorEnter = record.ColorEnter;
  edit.ColorEnterF = record.ColorEnterF;

  SetBounds(edit, record.left, record.top, record.width, record.height);
  edit.setVisible(record.visible);
  SetHint(edit, object);
  // The font comes first: laying the text out in a font without its script costs a fallback
  // search at start-up.
  SetRecordFont(edit, record);
  edit.setText(FromCp1256(record.text));
  // An unknown char_case code keeps the edit's current case setting.
  if (auto char_case = text::CharCaseFromCode(record.char_case)) edit.SetCharCase(*char_case);
  // 0 is no limit, as it was on the legacy edit.
  if (record.max_length > 0) edit.setMaxLength(record.max_length);
  SetTabOrder(edit, record.tab_order);
  edit.RealCursor = record.RealCursor;
  SetCursorCode(edit, record.RealCursor, context.services);
  edit.Scripts.text_changed = record.evntCH;
  edit.Scripts.mouse_down = record.evntMdown;
  edit.Scripts.mouse_up = record.evntMup;
  edit.Scripts.mouse_enter = record.evntMenter;
  edit.Scripts.mouse_leave = record.evntMleave;
  StackAsNewest(edit);
}

void BuildObject(BuildContext& context, const container::Object& object,
                 const container::ButtonObject& record) {
  CloneComponent(context.window, "tkvbutton");
  auto& button = RenameClone<TKVButton>(context.window, "new_kelovarin_new_button",
                                        ComponentName("OBJ", object.name));
  SetTabStop(button, record.tab_stop);
  button.setDefault(record.default_button);
  button.setEnabled(record.enabled);
  button.ShowFocusRect = record.focus_rectangle;
  SetRightToLeft(button, record.right_to_left);
  // Only the text colour goes into the palette; the button face keeps the template's palette.
  SetPaletteColor(button, QPalette::ButtonText, record.font_color);

  SetBounds(button, record.left, record.top, record.width, record.height);
  button.setVisible(record.visible);
  SetHint(button, object);
  SetRecordFont(button, record);
  button.setText(FromCp1256(record.caption));
  SetTabOrder(button, record.tab_order);
  button.RealCursor = record.RealCursor;
  SetCursorCode(button, record.RealCursor, context.services);
  button.Scripts.mouse_down = record.evntMdown;
  button.Scripts.mouse_up = record.evntMup;
  button.Scripts.mouse_enter = record.evntMenter;
  button.Scripts.mouse_leave = record.evntMleave;
  StackAsNewest(button);
}

void BuildObject(BuildContext& context, const container::Object& object,
                 const container::ListBoxObject& record) {
  CloneComponent(context.window, "tkvlistbox");
  auto& list = RenameClone<TKVListBox>(context.window, "new_kelovarin_new_listbox",
                                       ComponentName("OBJ", object.name));
  SetTabStop(list, record.tab_stop);
  // Sorting is set before the items are added at the end, so every item is added with the sort
  // setting in place.
  list.SetSorted(record.sorted);
  list.setEnabled(record.enabled);
  list.SetMultiSelect(record.multi_select);
  list.Ctl3D = record.three_d;
  SetRightToLeft(list, record.right_to_left);
  list.SetColors(record.color, record.font_color);
  list.SelColor = record.SelColor;
  list.SelFColor = record.SelFColor;
  SetBevels(list, record);
  // As for the edit box, an unknown frame code keeps the template's frame; Single gives a styled
  // panel and any other known border gives no frame.
  if (auto border = text::EditBorderFromCode(record.frame)) {
    list.setFrameShape(*border == text::EditBorder::Single ? QFrame::StyledPanel : QFrame::NoFrame);
  }

  SetBounds(list, record.left, record.top, record.width, record.height);
  list.setVisible(record.visible);
  SetHint(list, object);
  SetRecordFont(list, record);
  SetTabOrder(list, record.tab_order);
  list.RealCursor = record.RealCursor;
  SetCursorCode(list, record.RealCursor, context.services);
  list.SetColumns(record.columns);
  list.Scripts.mouse_down = record.evntMdown;
  list.Scripts.mouse_up = record.evntMup;
  list.Scripts.mouse_enter = record.evntMenter;
  list.Scripts.mouse_leave = record.evntMleave;
  list.Scripts.double_click = record.evntdbl;
  // Items are appended in record order, each decoded from Windows-1256; an empty list adds
  // nothing.
  for (const std::string& item : record.items) list.AddItem(FromCp1256(item));
  StackAsNewest(list);
}

}  // namespace orvessa::objects
