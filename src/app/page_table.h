#pragma once

#include <QWidget>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/page_names.h"
#include "app/tkv_form.h"
#include "container/project.h"

namespace orvessa::app {

// The page windows of the presentation and their records, numbered from 1 in the order of
// their page markers. Page 1 is the main window.
class PageTable {
 public:
  // The records of the loaded project; they must outlive the table.
  void SetRecords(const std::vector<container::Page>& records) { records_ = &records; }
  TKVForm& Add(std::unique_ptr<TKVForm> form);

  // The number of pages the project defines.
  int PageCount() const;
  // The project's record of page n, nothing when there is none.
  const container::Page* Record(int page_number) const;
  std::string PageName(int page_number) const;
  // The first page whose name matches without regard to case; -1 when none.
  int FindPageByName(std::string_view name) const;

  // The page window of the table named after n, the name compared without regard to case.
  TKVForm* GetFormByNum(int page_number) const;
  // The active page window's number, else the one last seen (0 at first).
  int CurrentPageNumber();
  CurrentPageTracker& Tracker() { return tracker_; }

  const std::vector<std::unique_ptr<TKVForm>>& Forms() const { return forms_; }
  int VisibleWindowCount() const;
  void DestroyAll() { forms_.clear(); }

 private:
  const std::vector<container::Page>* records_ = nullptr;
  std::vector<std::unique_ptr<TKVForm>> forms_;
  CurrentPageTracker tracker_;
};

// The open top-level window whose name matches without regard to case; nothing when absent.
QWidget* FindScreenForm(std::string_view name);

// Centres the named window on its screen's work area.
void CenterFormByName(std::string_view name);

}  // namespace orvessa::app
