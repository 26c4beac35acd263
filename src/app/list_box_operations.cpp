/*
 * Carries out the list-box operations of object commands on a TKVListBox, choosing the action by
 * the operation's code. Script item numbers count from 1. ItemRow turns them into rows from 0 and
 * CheckedRow checks each row against the list's current size; inserting also admits the row just
 * past the end. Texts arrive in code page 1256 and are converted before they reach the widget.
 * Selecting goes through SetSelected, which follows the list's single- or multi-selection mode.
 */
#include "app/list_box_operations.h"

#include <QListWidgetItem>
#include <string>

#include "objects/kv_list_box.h"
#include "objects/qt_text.h"
#include "script/object_command.h"
#include "script/script_error.h"

namespace orvessa::app {
namespace {

enum Code {
  kClearItems = 90,
  kAddItem = 91,
  kDeleteItem = 92,
  kInsertItemBefore = 93,
  kInsertItemAfter = 94,
  kSelectItem = 95,
  kDeselectItem = 96,
  kSelectAll = 97,
  kDeselectAll = 98,
  kMoveItem = 99,
  kSetItem = 102,
};

// Row `index` (from 0) when `highest` admits it.
int CheckedRow(int index, int highest) {
  if (index < 0 || index > highest) {
    throw script::ScriptError("List index out of bounds (" + std::to_string(index) + ")");
  }
  return index;
}

// Turns a 1-based item number into a row. For example, number 3 in a five-item list gives row 2,
// while 0 or 6 throw.
int ItemRow(const objects::TKVListBox& list, int number_from_1) {
  return CheckedRow(number_from_1 - 1, list.count() - 1);
}

void Insert(objects::TKVListBox& list, int row, const std::string& text) {
  // The upper bound is the count, not count - 1, so a row equal to the count appends the text at
  // the end.
  list.insertItem(CheckedRow(row, list.count()), objects::FromCp1256(text));
}

// A single-selection list has one selected item, its current one; selecting another moves it.
void SetSelected(objects::TKVListBox& list, int row, bool selected) {
  if (list.MultiSelect()) {
    list.item(row)->setSelected(selected);
  } else if (selected) {
    list.setCurrentRow(row);
  } else {
    list.clearSelection();
  }
}

void MoveItem(objects::TKVListBox& list, int from, int to) {
  if (from == to) return;
  // After the take the list is one item shorter, so a `to` equal to the old last row puts the item
  // at the end.
  QListWidgetItem* item = list.takeItem(from);
  list.insertItem(to, item);
}

}  // namespace

bool ApplyListBoxOperation(objects::TKVListBox& list, const script::ObjectOperation& operation) {
  switch (operation.Code()) {
    case kClearItems:
      list.clear();
      return true;
    case kAddItem:
      list.AddItem(objects::FromCp1256(operation.Text(1)));
      return true;
    case kDeleteItem:
      // takeItem hands the item over to the caller, so it is deleted here.
      delete list.takeItem(ItemRow(list, operation.Number(1)));
      return true;
    case kInsertItemBefore: {
      // Number n becomes row n - 1, so the text lands before item n; number count + 1 appends it.
      const int row = operation.Number(1) - 1;
      Insert(list, row, operation.Text(2));
      return true;
    }
    case kInsertItemAfter: {
      // Row n places the text after item n; number 0 places it at the top.
      const int row = operation.Number(1);
      Insert(list, row, operation.Text(2));
      return true;
    }
    case kSelectItem:
    case kDeselectItem:
      SetSelected(list, ItemRow(list, operation.Number(1)), operation.Code() == kSelectItem);
      // repaint draws at once instead of waiting for the event loop.
      list.viewport()->repaint();
      return true;
    case kSelectAll:
      // In a single-selection list each pass moves the current row, so only the last item ends up
      // selected.
      for (int row = 0; row < list.count(); ++row) SetSelected(list, row, true);
      return true;
    case kDeselectAll:
      list.clearSelection();
      return true;
    case kMoveItem: {
      const int from = ItemRow(list, operation.Number(1));
      const int to = operation.Number(2) - 1;
      MoveItem(list, from, CheckedRow(to, list.count() - 1));
      return true;
    }
    case kSetItem: {
      const int row = ItemRow(list, operation.Number(1));
      list.item(row)->setText(objects::FromCp1256(operation.Text(2)));
      return true;
    }
    // Codes not handled here go back to the caller as false.
    default:
      return false;
  }
}

}  // namespace orvessa::app
