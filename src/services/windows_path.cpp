/*
 * Resolves a script's Windows path against a current absolute path, as text only, and prints one
 * back. ParseWindowsPath rejects blank, NUL-bearing and double-separator paths, picks the drive,
 * decides whether current's folders survive, splits on either separator and applies ".", ".." and
 * the trailing-dot rule. ToString joins the result with "\".
 */
#include "services/windows_path.h"

#include "text/ascii_case.h"

namespace orvessa::services {
namespace {

bool IsSeparator(char c) {
  return c == '\\' || c == '/';
}

bool IsAsciiLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

DosPathError Unmappable(std::string_view text, std::string_view reason) {
  std::string shown;
  for (char c : text) c == '\0' ? shown.append("<NUL>") : shown.append(1, c);
  return DosPathError("Cannot map the path \"" + shown + "\": " + std::string(reason));
}

std::string_view StripTrailingDotsAndBlanks(std::string_view name) {
  size_t end = name.find_last_not_of(". ");
  // A name made only of dots and blanks, such as "..." or " .", becomes empty and is then dropped
  // by the caller.
  return end == std::string_view::npos ? std::string_view() : name.substr(0, end + 1);
}

}  // namespace

std::string WindowsPath::ToString() const {
  std::string text{drive, ':', '\\'};
  for (size_t i = 0; i < components.size(); ++i) {
    if (i > 0) text += '\\';
    text += components[i];
  }
  return text;
}

WindowsPath ParseWindowsPath(std::string_view text, const WindowsPath& current) {
  if (text.find_first_not_of(' ') == std::string_view::npos) throw Unmappable(text, "it is empty");
  if (text.find('\0') != std::string_view::npos) {
    throw Unmappable(text, "it contains a NUL character");
  }
  if (text.size() >= 2 && IsSeparator(text[0]) && IsSeparator(text[1])) {
    throw Unmappable(text, "network and device paths have no drive here");
  }

  WindowsPath result = current;
  std::string_view rest = text;
  if (text.size() >= 2 && IsAsciiLetter(text[0]) && text[1] == ':') {
    result.drive = text::AsciiUpper(text[0]);
    rest = text.substr(2);
    // Changing drive loses current's folders: with current D:\a, "E:x" gives E:\x while "D:x"
    // gives D:\a\x.
    if (result.drive != current.drive) result.components.clear();
  }
  if (!rest.empty() && IsSeparator(rest.front())) result.components.clear();

  std::vector<std::string_view> pieces;
  for (size_t start = 0; start < rest.size();) {
    size_t end = start;
    while (end < rest.size() && !IsSeparator(rest[end])) ++end;
    if (end > start) pieces.push_back(rest.substr(start, end - start));
    // Skipping one past the separator and ignoring empty spans makes "a\\b" give the pieces a and
    // b, and "a/" give a alone.
    start = end + 1;
  }
  for (size_t i = 0; i < pieces.size(); ++i) {
    std::string_view piece = pieces[i];
    if (piece == ".") continue;
    if (piece == "..") {
      if (!result.components.empty()) result.components.pop_back();
      continue;
    }
    // Only the last piece is stripped, so in "a.\b" the folder keeps its name "a.".
    if (i + 1 == pieces.size()) piece = StripTrailingDotsAndBlanks(piece);
    if (!piece.empty()) result.components.emplace_back(piece);
  }
  return result;
}

}  // namespace orvessa::services
