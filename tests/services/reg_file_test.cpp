/*
 * Tests the .reg text format in both directions against a RegistryStore. One case exports a
 * populated store, imports the text into a second store and expects the same keys, values and
 * exported text. Other cases parse a hand-written file in both 8-bit and UTF-16 form, check each
 * error message with its line number, and show that Apply rolls back the whole change list when
 * one change fails.
 */
#include "services/reg_file.h"

#include <gtest/gtest.h>

#include "services/registry_object.h"
#include "services/registry_seeds.h"
#include "temp_folder.h"

namespace orvessa::services {
namespace {

// Each test gets its own temp folder, and Store opens a seeded RegistryStore on a file inside it.
// Calling Store twice with the same name gives two stores on one file.
class RegFileTest : public ::testing::Test {
 protected:
  // Each call opens a fresh store; the round-trip test relies on this to reach the same data
  // through both RegistryObject and a direct store.
  std::unique_ptr<RegistryStore> Store(const std::string& name) {
    return std::make_unique<RegistryStore>(folder_.path() / name,
                                           DefaultRegistrySeeds("C:\\windows"));
  }

  TempFolder folder_;
};

TEST_F(RegFileTest, ExportThenImportIntoAFreshStoreGivesTheSameRegistry) {
  RegistryObject registry([this] { return Store("one.sqlite3"); });
  // The key name is in the same 8-bit encoding as the value below, so export and import must keep
  // non-ASCII key names byte for byte too.
  ASSERT_TRUE(registry.OpenKey("Software\\Orvessa Test\\\xC8\xD1\xE4\xC7\xE3\xE5", true));
  registry.WriteString("", "the default");
  registry.WriteString("quote \" and \\ slash", "a \"quoted\" \\ text");
  registry.WriteString("\xE4\xC7\xE3", "\xD3\xE1\xC7\xE3");  // Windows-1256 both sides
  registry.WriteString("lines", "one\r\ntwo");
  registry.WriteString("empty", "");
  registry.WriteInteger("minus", -1);
  registry.WriteBool("yes", true);
  registry.WriteFloat("pi", 3.14159265358979);
  registry.CreateKey("Empty\\Child");
  registry.WriteFloat("long", 0);  // eight zero bytes
  std::string all_bytes;
  for (int i = 0; i < 256; ++i) all_bytes += static_cast<char>(i);
  // The direct store writes a binary value of every byte from 0 to 255, a type the RegistryObject
  // calls above do not produce.
  auto store = Store("one.sqlite3");
  ASSERT_TRUE(store->WriteValue(
      *store->FindKey(*store->Root(text::RegRoot::CurrentUser), "Software\\Orvessa Test"), "all",
      RegistryBinary(all_bytes)));

  const std::vector<RegistryKeyDump> before = store->Dump();
  const std::string exported = WriteRegFile(before);
  // A fresh store has the seeds only; deleting its roots' keys first makes the two comparable.
  auto fresh = Store("two.sqlite3");
  // A path with exactly one backslash is a key directly under a root, such as a root name followed
  // by Software. Deleting those removes every seeded key below them.
  std::vector<RegistryChange> clear;
  for (const RegistryKeyDump& key : fresh->Dump()) {
    if (std::count(key.path.begin(), key.path.end(), '\\') == 1) {
      clear.push_back({key.path, true, std::nullopt, std::nullopt});
    }
  }
  fresh->Apply(clear);
  fresh->Apply(ReadRegFile(exported));
  // Checks the count once without stopping, then asserts it before the loop indexes both vectors
  // by position.
  EXPECT_EQ(fresh->Dump().size(), before.size());
  const std::vector<RegistryKeyDump> after = fresh->Dump();
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(after[i].path, before[i].path);
    EXPECT_EQ(after[i].values, before[i].values) << before[i].path;
  }
  // Exporting the imported store must reproduce the first export byte for byte, so no value type
  // or escape is lost or changed on the way.
  EXPECT_EQ(WriteRegFile(after), exported);
}

TEST_F(RegFileTest, ReadsWhatWindowsWrites) {
  const std::string text =
      "Windows Registry Editor Version 5.00\r\n"
      "\r\n"
      "; a comment\r\n"
      "[HKEY_CURRENT_USER\\Software\\Maker]\r\n"
      "@=\"default\"\r\n"
      "\"Count\"=dword:0000002A\r\n"
      "\"Bytes\"=hex:01,02,\\\r\n"
      "  03,ff\r\n"
      "\"Expand\"=hex(2):25,00,41,00,25,00,00,00\r\n"
      "\"Multi\"=hex(7):61,00,00,00,00,00\r\n"
      "\"Gone\"=-\r\n"
      "[-HKEY_CURRENT_USER\\Software\\Old]\r\n";
  // The key line itself yields a change with no value name. A value of "-" yields a nullopt value,
  // and a key in "[-...]" yields delete_key true.
  const std::vector<RegistryChange> changes = ReadRegFile(text);
  const std::string key = "HKEY_CURRENT_USER\\Software\\Maker";
  // The hex(2) value comes back as three narrow characters without its UTF-16 form or terminator,
  // while the hex(7) value keeps all six bytes unchanged.
  const std::vector<RegistryChange> expected = {
      {key, false, std::nullopt, std::nullopt},
      {key, false, "", RegistryString("default")},
      {key, false, "Count", RegistryDword(42)},
      {key, false, "Bytes", RegistryBinary("\x01\x02\x03\xFF")},
      {key, false, "Expand", RegistryValue{static_cast<RegistryType>(2), "%A%"}},
      {key, false, "Multi",
       RegistryValue{static_cast<RegistryType>(7), std::string("a\0\0\0\0\0", 6)}},
      {key, false, "Gone", std::nullopt},
      {"HKEY_CURRENT_USER\\Software\\Old", true, std::nullopt, std::nullopt},
  };
  ASSERT_EQ(changes.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(changes[i].key_path, expected[i].key_path) << i;
    EXPECT_EQ(changes[i].delete_key, expected[i].delete_key) << i;
    EXPECT_EQ(changes[i].value_name, expected[i].value_name) << i;
    EXPECT_EQ(changes[i].value, expected[i].value) << i;
  }
  // The same file as Windows saves it: UTF-16 with a byte-order mark.
  std::string utf16 = "\xFF\xFE";
  // Appending a zero after each byte is valid UTF-16 here only because the text is plain ASCII.
  for (const char c : text) utf16 += std::string{c, '\0'};
  EXPECT_EQ(ReadRegFile(utf16).size(), expected.size());
}

TEST_F(RegFileTest, AFileItCannotReadIsRefusedWithItsLine) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"", "Line 0 of the .reg file: not a .reg file header"},
      {"[HKEY_CURRENT_USER\\a]\n", "Line 1 of the .reg file: not a .reg file header"},
      {"REGEDIT4\n\"v\"=\"x\"\n", "Line 2 of the .reg file: a value outside a key"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\a\n", "Line 2 of the .reg file: a key without \"]\""},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\a]\n\"v\"=dword:xyz\n",
       "Line 3 of the .reg file: a value that cannot be read"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\a]\n\"v\"=hex:1,100\n",
       "Line 3 of the .reg file: a value that cannot be read"},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\a]\n\"v=\"x\"\n",
       "Line 3 of the .reg file: a value without \"=\""},
      {"REGEDIT4\n[HKEY_CURRENT_USER\\a]\nv=1\n",
       "Line 3 of the .reg file: neither a key nor a value"},
  };
  for (const auto& c : cases) {
    try {
      ReadRegFile(c.text);
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const RegFileError& error) {
      EXPECT_STREQ(error.what(), c.error) << c.text;
    }
  }
}

// The first change is valid and the second names an unknown root. The thrown SqliteError must also
// undo the first change.
TEST_F(RegFileTest, AnImportIsAllOrNothing) {
  auto store = Store("one.sqlite3");
  const std::vector<RegistryChange> changes = {
      {"HKEY_CURRENT_USER\\Software\\First", false, "v", RegistryDword(1)},
      {"NO_SUCH_ROOT\\Software", false, "v", RegistryDword(2)},
  };
  EXPECT_THROW(store->Apply(changes), SqliteError);
  const auto root = store->Root(text::RegRoot::CurrentUser);
  EXPECT_FALSE(store->FindKey(*root, "Software\\First"));
}

}  // namespace
}  // namespace orvessa::services
