/*
 * Builds a page's objects by visiting the variant alternative of each record and calling the
 * BuildObject overload for it. A builder that returns bool can stop the page; the other builders
 * always let it go on.
 */
#include "objects/page_builder.h"

#include <QWidget>
#include <type_traits>
#include <variant>

#include "objects/object_builders.h"

namespace orvessa::objects {

void BuildServices::ApplyCursor(QWidget& widget, int code) {
  widget.setCursor(CursorForCode(code));
}

namespace {

template <class Record>
bool BuildAndGoOn(BuildContext& context, const container::Object& object, const Record& record) {
  // The choice is made at compile time from the overload's return type, so only the bool builders,
  // such as the Flash one, can end the loop.
  if constexpr (std::is_same_v<decltype(BuildObject(context, object, record)), bool>) {
    return BuildObject(context, object, record);
  } else {
    BuildObject(context, object, record);
    return true;
  }
}

}  // namespace

void BuildPageObjects(QWidget& window, int page_number, const container::Project& project,
                      const container::Page& page, BuildServices& services) {
  BuildContext context{window, page_number, project, services};
  for (const container::Object& object : page.objects) {
    const bool goes_on = std::visit(
        [&](const auto& record) { return BuildAndGoOn(context, object, record); }, object.data);
    // Returning at once means that no object after the one that ended the program is built.
    if (!goes_on) return;
  }
}

}  // namespace orvessa::objects
