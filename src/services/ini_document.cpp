/*
 * Keeps an INI file as lines, each with its own line end, so Bytes returns the input unchanged
 * until a Write edits or adds lines. Index maps folded section names to line ranges and folded key
 * names to line numbers, and it must run again after any change that shifts lines. A repeated
 * section name resolves to its first occurrence, and a repeated key to its first line within that
 * section. Lines before the first header belong to no section and are never read.
 */
#include "services/ini_document.h"

#include "text/name_fold.h"

namespace orvessa::services {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The name between "[" and the first "]" of a section line; nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
  const std::string_view text = Trimmed(line);
  if (text.empty() || text.front() != '[') return std::nullopt;
  const std::size_t close = text.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  // Text after the "]" is ignored: "[ Main ] x" names "Main", and "[]" names the empty section.
  return Trimmed(text.substr(1, close - 1));
}

bool IsComment(std::string_view line) {
  const std::string_view text = Trimmed(line);
  return !text.empty() && text.front() == ';';
}

std::string_view KeyName(std::string_view line) {
  return Trimmed(line.substr(0, line.find('=')));
}

std::string_view ValueOf(std::string_view line) {
  // Only reached for indexed lines, which hold "="; the first "=" splits, so "a=b=c" reads "b=c".
  std::string_view value = Trimmed(line.substr(line.find('=') + 1));
  // Quotes are stripped only when both ends match: 'x' reads x, while "x' stays as written.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return value;
}

}  // namespace

IniDocument::IniDocument(std::string bytes) {
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t newline = bytes.find('\n', start);
    if (newline == std::string::npos) {
      // A last line without a newline keeps an empty end, so Bytes adds none.
      lines_.push_back({bytes.substr(start), ""});
      break;
    }
    const bool crlf = newline > start && bytes[newline - 1] == '\r';
    const std::size_t text_end = crlf ? newline - 1 : newline;
    lines_.push_back({bytes.substr(start, text_end - start), crlf ? "\r\n" : "\n"});
    start = newline + 1;
  }
  Index();
}

void IniDocument::Index() {
  sections_.clear();
  section_by_name_.clear();
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const std::string_view text = lines_[i].text;
    if (const auto name = SectionName(text)) {
      // A section runs up to the next header or the end of the file.
      if (!sections_.empty()) sections_.back().end = i;
      section_by_name_.emplace(text::FoldNameCase(*name), sections_.size());
      sections_.push_back({i, lines_.size(), {}});
    } else if (!sections_.empty() && !IsComment(text) && text.find('=') != std::string::npos) {
      sections_.back().keys.emplace(text::FoldNameCase(KeyName(text)), i);
    }
  }
}

const IniDocument::Section* IniDocument::FindSection(std::string_view name) const {
  const auto found = section_by_name_.find(text::FoldNameCase(name));
  return found == section_by_name_.end() ? nullptr : &sections_[found->second];
}

std::optional<std::string> IniDocument::Read(std::string_view section, std::string_view key) const {
  const Section* found = FindSection(section);
  if (!found) return std::nullopt;
  const auto line = found->keys.find(text::FoldNameCase(key));
  if (line == found->keys.end()) return std::nullopt;
  return std::string(ValueOf(lines_[line->second].text));
}

// The file's own line end, taken from its first line; CR LF for a file that has none.
std::string_view IniDocument::LineEnd() const {
  for (const Line& line : lines_) {
    if (!line.end.empty()) return line.end;
  }
  return "\r\n";
}

void IniDocument::Write(std::string_view section, std::string_view key, std::string_view value) {
  const std::string end(LineEnd());
  const Section* found = FindSection(section);
  if (found) {
    const auto line = found->keys.find(text::FoldNameCase(key));
    if (line != found->keys.end()) {
      std::string& text = lines_[line->second].text;
      // The key keeps its spelling without surrounding blanks, while old spacing and quotes around
      // the value are lost; no line moves, so Index is not needed before returning.
      text = std::string(KeyName(text)) + "=" + std::string(value);
      return;
    }
    // After the section's last line that is not blank, so that a blank line before the next
    // section stays where it was.
    std::size_t at = found->end;
    while (at > found->header + 1 && Trimmed(lines_[at - 1].text).empty()) --at;
    // A line without an end can only be the file's last one; giving it one keeps the new key from
    // joining it.
    if (lines_[at - 1].end.empty()) lines_[at - 1].end = end;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                  Line{std::string(key) + "=" + std::string(value), end});
  } else {
    // A missing section is appended at the end of the file, after the last line gets a line end.
    if (!lines_.empty() && lines_.back().end.empty()) lines_.back().end = end;
    lines_.push_back({"[" + std::string(section) + "]", end});
    lines_.push_back({std::string(key) + "=" + std::string(value), end});
  }
  Index();
}

std::string IniDocument::Bytes() const {
  std::string bytes;
  for (const Line& line : lines_) {
    bytes += line.text;
    bytes += line.end;
  }
  return bytes;
}

}  // namespace orvessa::services
