#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "services/registry_store.h"

namespace orvessa::services {

class RegFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The text of a .reg file (version 5 header, UTF-8, CR LF line ends) holding every key and value
// of the dump. Texts are Windows-1256 inside and UTF-8 in the file; a text with a line break in
// it, which the format cannot write as a string, is written as hex(1) of its UTF-16 form.
std::string WriteRegFile(const std::vector<RegistryKeyDump>& keys);

// The changes a .reg file asks for: keys ("[...]"), deleted keys ("[-...]"), values as strings,
// dword:, hex: and hex(n): (with "\" continuing a line), deleted values ("=-"). The file may be
// UTF-8 or, as Windows writes it, UTF-16 with a byte-order mark; the header may be version 5 or
// REGEDIT4. Throws RegFileError naming the line that it cannot read.
std::vector<RegistryChange> ReadRegFile(std::string_view bytes);

}  // namespace orvessa::services
