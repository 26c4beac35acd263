/*
 * Runs list box operations on a list of three items, then compares the items and the selected rows
 * that are left. A second test checks that item numbers outside the list throw ScriptError without
 * changing the list. Each operation text is first looked up with FindObjectOperation for this
 * list, which must give a built row, and is then run by DoObjAction. Script item numbers count
 * from 1, while the selected rows compared here count from 0.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/headless_scripts.h"
#include "app/operations/object_operations.h"
#include "app/operations/operation_table.h"
#include "objects/kv_list_box.h"
#include "script/object_command.h"
#include "script/script_error.h"

namespace orvessa::app {
namespace {

struct ListCase {
  const char* why;
  bool multi_select;
  std::vector<const char*> operations;
  std::vector<std::string> items;  // afterwards
  std::vector<int> selected;       // rows from 0, afterwards
};

class ListBoxOperationTest : public ::testing::TestWithParam<ListCase> {
 protected:
  HeadlessScripts scripts_;
};

std::vector<std::string> Items(const objects::TKVListBox& list) {
  std::vector<std::string> items;
  for (int row = 0; row < list.Count(); ++row) items.push_back(list.ItemText(row).toStdString());
  return items;
}

// Rows come out in ascending order, so each expected selection is listed that way.
std::vector<int> SelectedRows(const objects::TKVListBox& list) {
  std::vector<int> rows;
  for (int row = 0; row < list.Count(); ++row) {
    if (list.IsSelected(row)) rows.push_back(row);
  }
  return rows;
}

TEST_P(ListBoxOperationTest, ChangesItemsAndSelection) {
  objects::TKVListBox list;
  list.SetMultiSelect(GetParam().multi_select);
  for (const char* item : {"a", "b", "c"}) list.AddItem(item);
  for (const char* text : GetParam().operations) {
    const script::ObjectOperation operation(scripts_.runtime, text);
    // A missing or unbuilt row is reported here, but the operation still runs, so the item and
    // selection checks below also fail on it.
    const ObjectOperationRow* row = FindObjectOperation(operation.Code(), list);
    EXPECT_TRUE(row != nullptr && row->status == OperationStatus::kBuilt) << text;
    DoObjAction(list, operation);
  }
  EXPECT_EQ(Items(list), GetParam().items) << GetParam().why;
  EXPECT_EQ(SelectedRows(list), GetParam().selected) << GetParam().why;
}

// Worked cases: 93(1,x) inserts before item 1 and 94(1,x) after it, 94(3,x) after the last item
// appends, and 99(1,3) moves item 1 to position 3. On a single-selection list 97 leaves just the
// last row, 2, selected. On a multi-selection list 97 then 96(2) leaves rows 0 and 2.
INSTANTIATE_TEST_SUITE_P(
    Operations, ListBoxOperationTest,
    ::testing::Values(
        ListCase{"clear", false, {"90"}, {}, {}},
        ListCase{"add", false, {"91(\"d\" + \"e\")"}, {"a", "b", "c", "de"}, {}},
        ListCase{"delete the first", false, {"92(1)"}, {"b", "c"}, {}},
        ListCase{"insert before 1", false, {"93(1,\"x\")"}, {"x", "a", "b", "c"}, {}},
        ListCase{"insert after 1", false, {"94(1,\"x\")"}, {"a", "x", "b", "c"}, {}},
        ListCase{"insert after the last", false, {"94(3,\"x\")"}, {"a", "b", "c", "x"}, {}},
        ListCase{"move the first to the end", false, {"99(1,3)"}, {"b", "c", "a"}, {}},
        ListCase{"replace", false, {"102(2,\"y\")"}, {"a", "y", "c"}, {}},
        // A single-selection list keeps one selected item.
        ListCase{"select", false, {"95(2)"}, {"a", "b", "c"}, {1}},
        ListCase{"select another", false, {"95(2)", "95(3)"}, {"a", "b", "c"}, {2}},
        ListCase{"deselect", false, {"95(2)", "96(2)"}, {"a", "b", "c"}, {}},
        ListCase{"select all, single", false, {"97"}, {"a", "b", "c"}, {2}},
        ListCase{"select two", true, {"95(1)", "95(3)"}, {"a", "b", "c"}, {0, 2}},
        ListCase{"deselect one", true, {"97", "96(2)"}, {"a", "b", "c"}, {0, 2}},
        ListCase{"deselect all", true, {"97", "98"}, {"a", "b", "c"}, {}}));

TEST(ListBoxOperation, ItemNumbersOutsideTheListFail) {
  HeadlessScripts scripts;
  script::Runtime& runtime = scripts.runtime;
  // Item 0 is below the first number, item 4 is past the three items, and 93(5,x), 99(1,4) and
  // 102(9,y) name positions beyond the list.
  for (const char* text : {"92(0)", "92(4)", "95(4)", "93(5,\"x\")", "99(1,4)", "102(9,\"y\")"}) {
    objects::TKVListBox list;
    for (const char* item : {"a", "b", "c"}) list.AddItem(item);
    EXPECT_THROW(DoObjAction(list, script::ObjectOperation(runtime, text)), script::ScriptError)
        << text;
    EXPECT_EQ(list.Count(), 3) << text;
  }
  objects::TKVListBox empty;
  try {
    DoObjAction(empty, script::ObjectOperation(runtime, "92(1)"));
    FAIL() << "no error";
  } catch (const script::ScriptError& error) {
    // The message gives the row counted from 0, here item 1 less one.
    EXPECT_STREQ(error.what(), "List index out of bounds (0)");
  }
}

}  // namespace
}  // namespace orvessa::app
