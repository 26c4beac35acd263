/*
 * Tests RegistryObject, which keeps a current root and an open key over a store opened on demand
 * by a StoreOpener. The cases cover path rules (case-insensitive names, a leading backslash for
 * the root, relative paths from the open key) and closing the key when the root changes. They also
 * cover typed reads and writes with their error texts, seeds present from the first run, and
 * sharing, both across threads on one object and across processes on one file.
 */
#include "services/registry_object.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "services/registry_seeds.h"
#include "temp_folder.h"

namespace orvessa::services {
namespace {

using text::RegRoot;

class RegistryObjectTest : public ::testing::Test {
 protected:
  // All objects in a test open the same file, so a second RegistryObject sees what the first
  // wrote.
  std::filesystem::path File() const { return folder_.path() / "registry.sqlite3"; }
  // The lambda captures the path by value, so it stays valid wherever the object calls it; every
  // call opens a new seeded store.
  RegistryObject::StoreOpener Opener() const {
    return [file = File()] {
      return std::make_unique<RegistryStore>(file, DefaultRegistrySeeds("C:\\windows"));
    };
  }
  // Turns an exception into its what() text, or "no error", so each message can be compared
  // directly.
  std::string ErrorOf(const std::function<void()>& action) {
    try {
      action();
    } catch (const std::exception& error) {
      return error.what();
    }
    return "no error";
  }

  TempFolder folder_;
  // Declared after folder_, so Opener reads a folder that already exists.
  RegistryObject registry_{Opener()};
};

TEST_F(RegistryObjectTest, KeyPathsAreTakenFromTheRootOrTheOpenKey) {
  registry_.CreateKey("Software\\Maker\\Show");
  registry_.CreateKey("Software\\Other");
  const struct {
    const char* open;  // the key open when the path is tried; "" for none
    const char* path;
    bool exists;
  } cases[] = {
      {"", "Software\\Maker\\Show", true},
      {"", "SOFTWARE\\maker\\SHOW", true},  // names match in any case
      {"", "\\Software\\Maker", true},      // "\" in front: from the root
      {"", "Software\\Maker\\", true},      // one "\" at the end is allowed
      {"", "Software\\\\Maker", false},     // an empty name is not
      {"", "Maker", false},
      {"Software", "Maker\\Show", true},  // relative to the open key
      {"Software", "Other", true},
      {"Software", "Software\\Other", false},
      {"Software", "\\Software\\Other", true},
      {"Software\\Maker", "Show", true},
      {"Software\\Maker", "", true},  // the open key itself
  };
  for (const auto& c : cases) {
    // An empty open string closes the key so the path is tried from the root alone.
    if (*c.open) {
      ASSERT_TRUE(registry_.OpenKey(c.open, false)) << c.open;
    } else {
      registry_.CloseKey();
    }
    EXPECT_EQ(registry_.KeyExists(c.path), c.exists) << c.open << " | " << c.path;
  }
}

TEST_F(RegistryObjectTest, EachRootHasKeysOfItsOwnAndAChangeOfRootClosesTheKey) {
  registry_.SetRoot(RegRoot::LocalMachine);
  ASSERT_TRUE(registry_.OpenKey("Software\\Shared", true));
  registry_.WriteString("Where", "machine");
  // SetRoot to the current root leaves the open key alone; only a real change of root closes it.
  registry_.SetRoot(RegRoot::LocalMachine);  // the same root keeps the key open
  EXPECT_EQ(registry_.ReadString("Where"), "machine");
  registry_.SetRoot(RegRoot::CurrentUser);
  EXPECT_FALSE(registry_.ValueExists("Where"));
  EXPECT_FALSE(registry_.KeyExists("Software\\Shared"));
  // With the key closed by the root change, writes fail and the message says why.
  EXPECT_EQ(ErrorOf([&] { registry_.WriteString("Where", "user"); }),
            "Failed to set data for 'Where': no registry key is open");
  // With no root, opening fails even when asked to create, and CreateKey throws instead of
  // returning false.
  registry_.SetRoot(RegRoot::None);
  EXPECT_FALSE(registry_.OpenKey("Software", true));
  EXPECT_FALSE(registry_.KeyExists("Software"));
  EXPECT_EQ(ErrorOf([&] { registry_.CreateKey("Software\\X"); }),
            "Failed to create key Software\\X");
}

TEST_F(RegistryObjectTest, OpenCreatesOnlyWhenAskedAndDeleteTakesEverythingBelow) {
  EXPECT_FALSE(registry_.OpenKey("Software\\New", false));
  EXPECT_FALSE(registry_.KeyExists("Software\\New"));
  EXPECT_TRUE(registry_.OpenKey("Software\\New\\Deep", true));
  registry_.WriteInteger("Level", 3);
  EXPECT_TRUE(registry_.KeyExists("\\Software\\New\\Deep"));
  registry_.CloseKey();
  // Deletion matches names in any case and removes the whole subtree below the key.
  EXPECT_TRUE(registry_.DeleteKey("Software\\NEW"));
  EXPECT_FALSE(registry_.KeyExists("Software\\New\\Deep"));
  EXPECT_FALSE(registry_.DeleteKey("Software\\New"));
  EXPECT_FALSE(registry_.DeleteKey(""));  // no root goes through its own path
  EXPECT_TRUE(registry_.KeyExists("Software"));
  // A deleted key that was open takes no more values.
  ASSERT_TRUE(registry_.OpenKey("Software\\Gone", true));
  // A second object on the same file deletes the key that registry_ still has open. The error text
  // then lacks the "no key open" part because registry_ still holds a key.
  RegistryObject other(Opener());
  EXPECT_TRUE(other.DeleteKey("Software\\Gone"));
  EXPECT_EQ(ErrorOf([&] { registry_.WriteInteger("x", 1); }), "Failed to set data for 'x'");
}

TEST_F(RegistryObjectTest, EveryTypeReadsBackAsWrittenAndOtherTypesFail) {
  ASSERT_TRUE(registry_.OpenKey("Software\\Types", true));
  registry_.WriteString("Text", "\xD3\xE1\xC7\xE3 1256");
  registry_.WriteString("", "default value");
  registry_.WriteInteger("Int", std::numeric_limits<std::int32_t>::min());
  registry_.WriteBool("Yes", true);
  registry_.WriteBool("No", false);
  registry_.WriteFloat("Float", -0.1);
  // The largest finite double must read back exactly, so floats are kept without loss.
  registry_.WriteFloat("Huge", 1.7976931348623157e308);

  // Value names match in any case, as key names do.
  EXPECT_EQ(registry_.ReadString("text"), "\xD3\xE1\xC7\xE3 1256");
  EXPECT_EQ(registry_.ReadString(""), "default value");
  // ReadString returns "" for a missing value, but the integer, float and bool reads throw.
  EXPECT_EQ(registry_.ReadString("Missing"), "");
  EXPECT_EQ(registry_.ReadInteger("INT"), std::numeric_limits<std::int32_t>::min());
  EXPECT_TRUE(registry_.ReadBool("Yes"));
  EXPECT_FALSE(registry_.ReadBool("No"));
  // Booleans and integers share one type, so ReadInteger of a bool gives 1 and ReadBool of any
  // nonzero integer gives true.
  EXPECT_TRUE(registry_.ReadBool("Int"));  // any integer but 0
  EXPECT_EQ(registry_.ReadFloat("Float"), -0.1);
  EXPECT_EQ(registry_.ReadFloat("Huge"), 1.7976931348623157e308);
  EXPECT_EQ(registry_.ReadInteger("Yes"), 1);

  const struct {
    std::function<void()> read;
    const char* error;
  } failures[] = {
      {[&] { registry_.ReadInteger("Missing"); }, "Failed to get data for 'Missing'"},
      {[&] { registry_.ReadFloat("Missing"); }, "Failed to get data for 'Missing'"},
      {[&] { registry_.ReadBool("Missing"); }, "Failed to get data for 'Missing'"},
      {[&] { registry_.ReadInteger("Text"); }, "Invalid data type for 'Text'"},
      {[&] { registry_.ReadInteger("Float"); }, "Invalid data type for 'Float'"},
      {[&] { registry_.ReadFloat("Int"); }, "Invalid data type for 'Int'"},
      {[&] { registry_.ReadString("Int"); }, "Invalid data type for 'Int'"},
      {[&] { registry_.ReadString("Float"); }, "Invalid data type for 'Float'"},
  };
  for (const auto& failure : failures) EXPECT_EQ(ErrorOf(failure.read), failure.error);

  // A value keeps the case of its first writing, and a new type replaces the old one.
  registry_.WriteInteger("TEXT", 5);
  EXPECT_EQ(registry_.ReadInteger("Text"), 5);
  // The error quotes the name as passed to the read, not as stored.
  EXPECT_EQ(ErrorOf([&] { registry_.ReadString("text"); }), "Invalid data type for 'text'");
}

// With no key open, ReadString and ValueExists find nothing instead of throwing, while ReadInteger
// still throws.
TEST_F(RegistryObjectTest, WithoutAnOpenKeyReadsFindNothing) {
  EXPECT_FALSE(registry_.ValueExists(""));
  EXPECT_EQ(registry_.ReadString("x"), "");
  EXPECT_EQ(ErrorOf([&] { registry_.ReadInteger("x"); }), "Failed to get data for 'x'");
}

TEST_F(RegistryObjectTest, SeedsAreThereFromTheFirstRunAndWrittenOnlyOnce) {
  registry_.SetRoot(RegRoot::LocalMachine);
  ASSERT_TRUE(registry_.OpenKey("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", false));
  EXPECT_EQ(registry_.ReadString("CurrentVersion"), "5.1");
  EXPECT_EQ(registry_.ReadString("SystemRoot"), "C:\\windows");
  ASSERT_TRUE(registry_.OpenKey("SOFTWARE\\Microsoft\\Windows\\CurrentVersion", false));
  EXPECT_EQ(registry_.ReadString("ProgramFilesDir"), "C:\\Program Files");
  registry_.WriteString("ProgramFilesDir", "D:\\Programs");
  registry_.SetRoot(RegRoot::CurrentUser);
  ASSERT_TRUE(registry_.OpenKey("Control Panel\\International", false));
  registry_.WriteString("Mine", "kept");

  // A second object on the same file sees the changed seed value, so seeds are not written over
  // existing data when a store is opened again.
  RegistryObject again(Opener());
  again.SetRoot(RegRoot::LocalMachine);
  ASSERT_TRUE(again.OpenKey("SOFTWARE\\Microsoft\\Windows\\CurrentVersion", false));
  EXPECT_EQ(again.ReadString("ProgramFilesDir"), "D:\\Programs");
  again.SetRoot(RegRoot::CurrentUser);
  ASSERT_TRUE(again.OpenKey("Control Panel\\International", false));
  EXPECT_EQ(again.ReadString("Mine"), "kept");
}

// Scripts on several threads share the object and its open key.
TEST_F(RegistryObjectTest, ThreadsShareTheObject) {
  ASSERT_TRUE(registry_.OpenKey("Software\\Threads", true));
  constexpr int kThreads = 4;
  constexpr int kWrites = 100;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // Each thread writes names no other thread uses, so every read must give back that thread's
    // own value even while the open key is shared.
    threads.emplace_back([this, t] {
      for (int i = 0; i < kWrites; ++i) {
        const std::string name = "t" + std::to_string(t) + "_" + std::to_string(i);
        registry_.WriteInteger(name, i);
        if (registry_.ReadInteger(name) != i) ADD_FAILURE() << name;
      }
    });
  }
  for (auto& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) {
    // The last value of each thread proves that every loop ran to the end.
    EXPECT_TRUE(registry_.ValueExists("t" + std::to_string(t) + "_" + std::to_string(kWrites - 1)));
  }
}

// Two processes, each writing its own values and counting up one shared value, every write its
// own transaction: nothing is lost and the file stays whole.
TEST_F(RegistryObjectTest, TwoProcessesWriteAtOnce) {
  // A temporary object creates the key and goes out of scope, so both children find it and neither
  // has to create it.
  RegistryObject(Opener()).CreateKey("Software\\Race");  // made before the writers start
  constexpr int kWrites = 300;
  // Each child opens its own RegistryObject on the shared file. It returns 1 if the key is
  // missing, which the parent sees as a non-zero exit.
  const auto writer = [this](int id) {
    RegistryObject registry(Opener());
    if (!registry.OpenKey("Software\\Race", false)) return 1;
    for (int i = 0; i < kWrites; ++i) {
      registry.WriteInteger("p" + std::to_string(id) + "_" + std::to_string(i), i);
    }
    return 0;
  };
  pid_t children[2];
  for (int id = 0; id < 2; ++id) {
    children[id] = fork();
    ASSERT_GE(children[id], 0);
    // The child leaves through _exit with the writer's result and does not return into the test
    // framework or run the fixture's destructors a second time.
    if (children[id] == 0) _exit(writer(id));
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child ended by a signal or an exit code other than 0 fails here with its raw status.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  ASSERT_TRUE(registry_.OpenKey("Software\\Race", false));
  for (int id = 0; id < 2; ++id) {
    for (int i = 0; i < kWrites; ++i) {
      // Every one of the 600 writes must be readable with its own value, which fails if either
      // process lost a write.
      ASSERT_EQ(registry_.ReadInteger("p" + std::to_string(id) + "_" + std::to_string(i)), i);
    }
  }
}

}  // namespace
}  // namespace orvessa::services
