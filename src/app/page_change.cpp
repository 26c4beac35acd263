/*
 * Switches the page on show by name. The new page takes over the old window's frame, size and
 * position, and the old window is hidden. When a transition may play, the old window's image is
 * captured first, and the tracker then records the new page number.
 */
#include "app/page_change.h"

#include "app/page_table.h"
#include "app/tkv_form.h"
#include "text/ascii_case.h"

namespace orvessa::app {
namespace {

void TakePlaceOf(TKVForm& page, const TKVForm& old) {
  page.hide();
  page.setWindowFlags(old.windowFlags());
  // A page of fixed size keeps a fixed size: the old one's.
  if (page.minimumSize() == page.maximumSize()) {
    page.setFixedSize(old.size());
  } else {
    page.resize(old.size());
  }
  page.move(old.pos());
  page.show();
}

}  // namespace

void ShowPageByName(PageTable& pages, std::string_view name) {
  for (int n = 1; n <= pages.PageCount(); ++n) {
    if (!text::AsciiEqualIgnoringCase(pages.PageName(n), name)) continue;
    TKVForm* old = pages.GetFormByNum(pages.CurrentPageNumber());
    TKVForm* page = pages.GetFormByNum(n);
    if (!old || !page || old == page) continue;
    if (page->Transition().Plays() || page->Transition().random) {
      // The image is grabbed while the old window is still on screen, before TakePlaceOf and hide.
      page->SetOutgoingImage(old->grab().toImage());
    }
    TakePlaceOf(*page, *old);
    old->hide();
    page->activateWindow();
    pages.Tracker().NoteSwitchedTo(n);
  }
}

}  // namespace orvessa::app
