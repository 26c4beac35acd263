#pragma once

namespace orvessa::objects {
class TKVListBox;
}
namespace orvessa::script {
class ObjectOperation;
}

namespace orvessa::app {

// The list-box operations of object commands: clearing, adding, deleting, inserting, selecting,
// deselecting, moving and replacing items, numbered from 1. Returns false for any other code.
// A number that names no item fails with "List index out of bounds (i)", i counted from 0.
bool ApplyListBoxOperation(objects::TKVListBox& list, const script::ObjectOperation& operation);

}  // namespace orvessa::app
