#pragma once

namespace orvessa::objects {
class TKVListBox;
}
namespace orvessa::script {
class ObjectOperation;
}

// A list box's items in a text file of the script's drives, one item a line.
namespace orvessa::app::operations {

// Written beside the file and renamed over it, lines ended by CR LF; a failed write leaves
// the old file whole and fails with the platform's reason.
void SaveItems(objects::TKVListBox& list, const script::ObjectOperation& operation);
// The lines (ended by CR, LF or CR LF) replace the items; a file that cannot be read fails
// and leaves the items as they were.
void LoadItems(objects::TKVListBox& list, const script::ObjectOperation& operation);

}  // namespace orvessa::app::operations
