#pragma once

namespace orvessa::objects {
class TKVListBox;
}
namespace orvessa::script {
class ObjectOperation;
}

namespace orvessa::app::operations {

// List boxes: their items, numbered from 1 by scripts. A number that names no item fails with
// "List index out of bounds (i)", i counted from 0.
void ClearItems(objects::TKVListBox& list, const script::ObjectOperation& operation);
void AddItem(objects::TKVListBox& list, const script::ObjectOperation& operation);
void DeleteItem(objects::TKVListBox& list, const script::ObjectOperation& operation);
void InsertItemBefore(objects::TKVListBox& list, const script::ObjectOperation& operation);
void InsertItemAfter(objects::TKVListBox& list, const script::ObjectOperation& operation);
// A single-selection list has one selected item, its current one; selecting another moves it.
void SelectItem(objects::TKVListBox& list, const script::ObjectOperation& operation);
void DeselectItem(objects::TKVListBox& list, const script::ObjectOperation& operation);
void SelectAll(objects::TKVListBox& list, const script::ObjectOperation& operation);
void DeselectAll(objects::TKVListBox& list, const script::ObjectOperation& operation);
void MoveItem(objects::TKVListBox& list, const script::ObjectOperation& operation);
void SetItem(objects::TKVListBox& list, const script::ObjectOperation& operation);

}  // namespace orvessa::app::operations
