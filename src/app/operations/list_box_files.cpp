/*
 * Moves a list box's items to and from a file: saving encodes each item from UTF-8 to code page
 * 1256 and hands the whole text to ReplaceFile; loading reads every byte, splits it into lines and
 * decodes each back from code page 1256.
 */
#include "app/operations/list_box_files.h"

#include <cerrno>
#include <fstream>
#include <sstream>
#include <string>

#include "objects/kv_list_box.h"
#include "objects/qt_text.h"
#include "script/file_commands.h"
#include "script/host.h"
#include "script/object_command.h"
#include "script/runtime.h"
#include "script/script_error.h"
#include "script/script_lines.h"
#include "services/codepage.h"
#include "services/dos_paths.h"
#include "services/file_errors.h"

namespace orvessa::app::operations {

void SaveItems(objects::TKVListBox& list, const script::ObjectOperation& operation) {
  const std::string path = operation.Text(1);
  std::string bytes;
  for (int row = 0; row < list.Count(); ++row) {
    // Every item, the last too, ends in CR LF: items a and b give "a\r\nb\r\n", and an empty list
    // gives an empty file.
    bytes += services::Utf8ToCp1256(list.ItemText(row).toStdString()) + "\r\n";
  }
  script::ReplaceFile(operation.runtime(), path, bytes);
}

void LoadItems(objects::TKVListBox& list, const script::ObjectOperation& operation) {
  const std::string path = operation.Text(1);
  // The script's path is mapped to a host path for opening, while both errors name the script's
  // path.
  std::ifstream in(operation.runtime().host.Paths().ToHost(path), std::ios::binary);
  if (!in) throw script::ScriptError(services::FileOpenError(path, errno).what());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) throw script::ScriptError(services::FileReadError(path, errno).what());
  // Clearing waits until both error checks have passed, so nothing is removed before the file is
  // fully read.
  list.Clear();
  for (const std::string& line : script::SplitScriptLines(bytes.str())) {
    list.AddItem(objects::FromCp1256(line));
  }
}

}  // namespace orvessa::app::operations
