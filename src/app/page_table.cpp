/*
 * Keeps the page windows and the project's page records side by side, numbered from 1. The records
 * answer questions of count and name. Windows are found by the name PageWindowName gives a page
 * number, compared without regard to ASCII case. The current page number comes from the active
 * window's name, which is passed to the tracker. The free functions search every top-level window
 * of the application, not only the table's.
 */
#include "app/page_table.h"

#include <QApplication>
#include <QScreen>

#include "text/ascii_case.h"

namespace orvessa::app {
namespace {

// As comparing the UTF-8 form of the window's name byte for byte: a character beyond ASCII
// never matches an ASCII name, and nothing is converted.
bool HasWindowName(const QWidget& window, std::string_view name) {
  const QString& own = window.objectName();
  // The lengths compare UTF-16 units against bytes, which agree only for ASCII; a length mismatch
  // rules the name out at once.
  if (own.size() != static_cast<qsizetype>(name.size())) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char16_t c = own[static_cast<qsizetype>(i)].unicode();
    // For example, "Page1" matches "PAGE1", while a window name holding a non-ASCII character
    // matches no name.
    if (c >= 0x80 || text::AsciiLower(static_cast<char>(c)) != text::AsciiLower(name[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace

TKVForm& PageTable::Add(std::unique_ptr<TKVForm> form) {
  // The table owns the window. The returned reference stays valid while the window is in the
  // table, even when the vector grows, because only the owning pointers move.
  forms_.push_back(std::move(form));
  return *forms_.back();
}

int PageTable::PageCount() const {
  // Without records, the table counts no pages.
  return records_ ? static_cast<int>(records_->size()) : 0;
}

const container::Page* PageTable::Record(int page_number) const {
  // Numbers outside 1 to the page count, such as 0 or the count plus 1, give nullptr.
  if (page_number < 1 || page_number > PageCount()) return nullptr;
  return &(*records_)[static_cast<std::size_t>(page_number - 1)];
}

std::string PageTable::PageName(int page_number) const {
  const container::Page* record = Record(page_number);
  return record ? record->name : std::string();
}

int PageTable::FindPageByName(std::string_view name) const {
  // When names repeat, the lowest matching number wins.
  for (int n = 1; n <= PageCount(); ++n) {
    if (text::AsciiEqualIgnoringCase(Record(n)->name, name)) return n;
  }
  return -1;
}

TKVForm* PageTable::GetFormByNum(int page_number) const {
  const std::string name = PageWindowName(page_number);
  // Pages are added in their order, so page n is nearly always the n-th window of the table.
  const auto place = static_cast<std::size_t>(page_number - 1);
  // The numbered slot is tried first. The page_number >= 1 test comes first, so a place wrapped
  // from 0 or less never indexes the vector.
  if (page_number >= 1 && place < forms_.size() && HasWindowName(*forms_[place], name)) {
    return forms_[place].get();
  }
  // Otherwise every window is scanned, for example when windows were added out of page order.
  for (const auto& form : forms_) {
    if (HasWindowName(*form, name)) return form.get();
  }
  return nullptr;
}

int PageTable::CurrentPageNumber() {
  const QWidget* active = QApplication::activeWindow();
  // With no active window, for example when another application has focus, the tracker decides.
  if (!active) return tracker_.Refresh(std::nullopt);
  const std::string name = active->objectName().toStdString();
  return tracker_.Refresh(name);
}

int PageTable::VisibleWindowCount() const {
  int visible = 0;
  for (const auto& form : forms_) visible += form->isVisible() ? 1 : 0;
  return visible;
}

QWidget* FindScreenForm(std::string_view name) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    // Unlike GetFormByNum, the name is converted to UTF-8 before comparing, and any top-level
    // widget can match.
    if (text::AsciiEqualIgnoringCase(widget->objectName().toStdString(), name)) return widget;
  }
  return nullptr;
}

void CenterFormByName(std::string_view name) {
  QWidget* form = FindScreenForm(name);
  if (!form) return;
  // A window not yet on a screen is centred on the primary screen; with no screen at all, nothing
  // moves.
  const QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  // The window's own size is centred, without its frame.
  form->move(area.left() + area.width() / 2 - form->width() / 2,
             area.top() + area.height() / 2 - form->height() / 2);
}

}  // namespace orvessa::app
