/*
 * Answers questions about a loaded Project without changing it. Marker lists come from walking the
 * project-level markers first, then each page's markers in page order. Collect keeps only the
 * alternative that was asked for. Thread codes, database lookup, shown hints and the two
 * display-mode switches are derived from the same data.
 */
#include "container/project_queries.h"

#include <cstddef>
#include <type_traits>

#include "text/ascii_case.h"
#include "text/escapes.h"

namespace orvessa::container {
namespace {

template <class M, class Take>
auto Collect(const Project& project, Take take) {
  // The element type is whatever `take` returns. Returning `m` gives copies of the marker structs,
  // and returning a member gives just that string.
  std::vector<std::remove_cvref_t<decltype(take(std::declval<const M&>()))>> out;
  for (const Marker* marker : MarkersInRecordOrder(project)) {
    if (const M* m = std::get_if<M>(marker)) out.push_back(take(*m));
  }
  return out;
}

// An index past the end of field 4 reads as off, so a short field is not an error. Any byte other
// than zero counts as on. With a one-byte field, SelectsDisplayMode can be on while
// QuitsWithoutDisplayMode is always off.
bool SwitchOfField4(const Application& application, std::size_t index) {
  return index < application.display_mode_switches.size() &&
         application.display_mode_switches[index] != '\0';
}

}  // namespace

// The pointers point into `project`'s vectors, so they stay valid only while those vectors are
// neither changed nor destroyed.
std::vector<const Marker*> MarkersInRecordOrder(const Project& project) {
  std::vector<const Marker*> out;
  for (const Marker& marker : project.markers) out.push_back(&marker);
  for (const Page& page : project.pages) {
    for (const Marker& marker : page.markers) out.push_back(&marker);
  }
  return out;
}

std::vector<std::string> EmbeddedFileList(const Project& project) {
  return Collect<EmbeddedFileMarker>(project, [](const auto& m) { return m.file_name; });
}

std::vector<std::string> FontFileList(const Project& project) {
  return Collect<FontMarker>(project, [](const auto& m) { return m.path; });
}

std::vector<std::string> CursorFileList(const Project& project) {
  return Collect<CursorMarker>(project, [](const auto& m) { return m.path; });
}

std::vector<TOVDatabase> DatabaseList(const Project& project) {
  return Collect<TOVDatabase>(project, [](const auto& m) { return m; });
}

std::vector<TFunc> UserFunctionList(const Project& project) {
  return Collect<TFunc>(project, [](const auto& m) { return m; });
}

std::vector<int> ThreadPriorityCodes(const Project& project) {
  std::vector<int> codes;
  for (const ThreadMarker& marker :
       Collect<ThreadMarker>(project, [](const auto& m) { return m; })) {
    // A later THRD marker overwrites the slots it covers and leaves the rest; newly added slots
    // start at 0. Each code is 6 minus the digit. For example, digits {2, 6} give {4, 0}, and a
    // following {4} turns that into {2, 0}.
    if (codes.size() < marker.digits.size()) codes.resize(marker.digits.size());
    for (std::size_t i = 0; i < marker.digits.size(); ++i) codes[i] = 6 - marker.digits[i];
  }
  return codes;
}

std::optional<TOVDatabase> GetDB(const std::vector<TOVDatabase>& databases, std::string_view name) {
  for (const TOVDatabase& database : databases) {
    // The first database whose name matches, ignoring ASCII case, is returned as a copy. When no
    // name matches, the result is nullopt.
    if (text::AsciiEqualIgnoringCase(database.name, name)) return database;
  }
  return std::nullopt;
}

std::string ShownHint(const Object& object) {
  return std::visit(
      [](const auto& data) -> std::string {
        using T = std::remove_cvref_t<decltype(data)>;
        // List box hints are shown as stored. Other kinds with a hint member are unescaped first.
        // Kinds without a hint, such as sounds, timers and unknown objects, show an empty string.
        if constexpr (std::is_same_v<T, ListBoxObject>) {
          return data.hint;
        } else if constexpr (requires { data.hint; }) {
          return text::UnescapeText(data.hint);
        } else {
          return {};
        }
      },
      object.data);
}

bool SelectsDisplayMode(const Application& application) {
  return SwitchOfField4(application, 0);
}

bool QuitsWithoutDisplayMode(const Application& application) {
  return SwitchOfField4(application, 1);
}

}  // namespace orvessa::container
