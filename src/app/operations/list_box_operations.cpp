/*
 * List box operations turn script numbers counted from 1 into rows counted from 0 and check them
 * with CheckedRow, which throws a ScriptError for any row outside 0..highest. Operations that name
 * an existing item allow up to Count()-1, while insertion allows Count() so text can go at the
 * end. Script text is decoded with FromCp1256 before it reaches the list.
 */
#include "app/operations/list_box_operations.h"

#include <string>

#include "objects/kv_list_box.h"
#include "objects/qt_text.h"
#include "script/object_command.h"
#include "script/script_error.h"

namespace orvessa::app::operations {
namespace {

// Row `index` (from 0) when `highest` admits it.
int CheckedRow(int index, int highest) {
  // With three items, number 4 gives index 3, above highest 2, and fails with "List index out of
  // bounds (3)".
  if (index < 0 || index > highest) {
    throw script::ScriptError("List index out of bounds (" + std::to_string(index) + ")");
  }
  return index;
}

int ItemRow(const objects::TKVListBox& list, int number_from_1) {
  return CheckedRow(number_from_1 - 1, list.Count() - 1);
}

void Insert(objects::TKVListBox& list, int row, const std::string& text) {
  // Highest is Count() here, so on a three-item list row 3 appends, and an empty list accepts only
  // row 0.
  list.InsertItem(CheckedRow(row, list.Count()), objects::FromCp1256(text));
}

void SetSelected(objects::TKVListBox& list, int row, bool selected) {
  // In a single-selection list a deselect clears the whole selection, whichever row was named.
  if (list.MultiSelect() || selected) {
    list.SetSelected(row, selected);
  } else {
    list.ClearSelection();
  }
}

void SetItemSelected(objects::TKVListBox& list, const script::ObjectOperation& operation,
                     bool selected) {
  SetSelected(list, ItemRow(list, operation.Number(1)), selected);
  list.repaint();
}

}  // namespace

void ClearItems(objects::TKVListBox& list, const script::ObjectOperation&) {
  list.Clear();
}

void AddItem(objects::TKVListBox& list, const script::ObjectOperation& operation) {
  list.AddItem(objects::FromCp1256(operation.Text(1)));
}

void DeleteItem(objects::TKVListBox& list, const script::ObjectOperation& operation) {
  list.RemoveItem(ItemRow(list, operation.Number(1)));
}

void InsertItemBefore(objects::TKVListBox& list, const script::ObjectOperation& operation) {
  // Number 1 gives row 0 and puts the text first; number 0 gives -1 and fails.
  const int row = operation.Number(1) - 1;
  Insert(list, row, operation.Text(2));
}

void InsertItemAfter(objects::TKVListBox& list, const script::ObjectOperation& operation) {
  // Number n gives row n, just after item n; number 0 inserts first and number Count() appends.
  const int row = operation.Number(1);
  Insert(list, row, operation.Text(2));
}

void SelectItem(objects::TKVListBox& list, const script::ObjectOperation& operation) {
  SetItemSelected(list, operation, true);
}

void DeselectItem(objects::TKVListBox& list, const script::ObjectOperation& operation) {
  SetItemSelected(list, operation, false);
}

void SelectAll(objects::TKVListBox& list, const script::ObjectOperation&) {
  // Each row goes through SetSelected, so a single-selection list follows the same rule as
  // SelectItem.
  for (int row = 0; row < list.Count(); ++row) SetSelected(list, row, true);
}

void DeselectAll(objects::TKVListBox& list, const script::ObjectOperation&) {
  list.ClearSelection();
}

void MoveItem(objects::TKVListBox& list, const script::ObjectOperation& operation) {
  const int from = ItemRow(list, operation.Number(1));
  // Items a, b, c moved from 1 to 3: from is 0 and to is 2; removing a leaves b, c, and inserting
  // at 2 gives b, c, a. The target stays within Count()-1 because the list is one shorter after
  // the removal.
  const int to = CheckedRow(operation.Number(2) - 1, list.Count() - 1);
  if (from == to) return;
  const QString text = list.ItemText(from);
  list.RemoveItem(from);
  list.InsertItem(to, text);
}

void SetItem(objects::TKVListBox& list, const script::ObjectOperation& operation) {
  const int row = ItemRow(list, operation.Number(1));
  list.SetItemText(row, objects::FromCp1256(operation.Text(2)));
}

}  // namespace orvessa::app::operations
