#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orvessa::services {

// The lines of an INI file with the rules of the Windows profile functions: a section starts at
// a line "[name]", a key line is "name=value"; names match without regard to case, and of
// several sections or keys of one name the first wins. Blanks around names and values go, and
// so does one pair of single or double quotes around a value. A line whose first character
// other than a blank is ";" is a comment; lines without "=" are kept but hold no key; lines
// before the first section belong to none. A write changes one line or adds one (a new key at
// the end of its section, a new section at the end of the file) and keeps every other byte,
// line ends included.
class IniDocument {
 public:
  IniDocument() = default;
  explicit IniDocument(std::string bytes);

  std::optional<std::string> Read(std::string_view section, std::string_view key) const;
  void Write(std::string_view section, std::string_view key, std::string_view value);
  std::string Bytes() const;

 private:
  struct Line {
    std::string text;  // without its line end
    std::string end;   // "\r\n", "\n" or "" for a last line without one
  };
  struct Section {
    std::size_t header;                                 // line index
    std::size_t end;                                    // one past its last line
    std::unordered_map<std::string, std::size_t> keys;  // folded name → first line
  };

  void Index();
  const Section* FindSection(std::string_view name) const;
  std::string_view LineEnd() const;

  std::vector<Line> lines_;
  std::vector<Section> sections_;
  std::unordered_map<std::string, std::size_t> section_by_name_;  // folded → first
};

}  // namespace orvessa::services
