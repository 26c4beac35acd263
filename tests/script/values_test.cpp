/*
 * Tests the Variables store reached through Runtime. Numbers, texts and flags live in separate
 * maps keyed by a normalised name. An index inside brackets is evaluated by the runtime and
 * rounded into the key. The tests also cover concurrent writers, slot references that stay valid
 * as the store grows, and a serial that differs from store to store.
 */
#include "script/values.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "script/runtime.h"
#include "script/script_error.h"
#include "test_host.h"

namespace orvessa::script {
namespace {

class ValuesTest : public ::testing::Test {
 protected:
  TestHost host_;
  Runtime runtime_{host_};
  // Bound to the runtime's store, which exists once runtime_ has been built above it.
  Variables& values_ = runtime_.values;
};

// A read of an unknown name creates it with its default value, but only in the map of the kind
// that was read.
TEST_F(ValuesTest, ReadingCreatesTheVariableOfThatKindOnly) {
  EXPECT_EQ(values_.GetNumberVar("x"), 0);
  EXPECT_EQ(values_.Numbers(), (std::map<std::string, double>{{"x", 0}}));
  EXPECT_TRUE(values_.Strings().empty());
  EXPECT_EQ(values_.GetStringVar("x"), "");
  EXPECT_FALSE(values_.GetBoolVar("x"));
  EXPECT_EQ(values_.Strings().count("x"), 1u);
  EXPECT_EQ(values_.Bools().count("x"), 1u);
}

TEST_F(ValuesTest, KindsAreNeverConverted) {
  values_.SetStringVar("n", "12");
  EXPECT_EQ(values_.GetNumberVar("n"), 0);
  values_.SetNumberVar("n", 3);
  EXPECT_EQ(values_.GetStringVar("n"), "12");
}

// Case and spaces are dropped, so " na me " becomes "name", and all four spellings name one entry.
TEST_F(ValuesTest, NamesAreNormal) {
  values_.SetStringVar("Name", "Ali");
  for (const char* name : {"Name", "NAME", " na me ", "name"}) {
    EXPECT_EQ(values_.GetStringVar(name), "Ali") << name;
  }
  EXPECT_EQ(values_.Strings().size(), 1u);
}

// #i*1.25 is 2.5, which rounds to 2; 3.5 rounds to 4 and -1.5 to -2.
TEST_F(ValuesTest, IndexesAreEvaluatedAndRounded) {
  values_.SetNumberVar("i", 2);
  const struct {
    const char* name;
    const char* normal;
  } cases[] = {
      {"Score [ #i + 1 ]", "score[3]"},
      {"a[#i]", "a[2]"},
      {"a[ 2 ]", "a[2]"},
      {"a[2.5]", "a[2]"},  // ties to even
      {"a[3.5]", "a[4]"},
      {"a[-1.5]", "a[-2]"},
      {"a[#i*1.25]", "a[2]"},
      {"a[2)", "a[2]"},  // the last character is dropped whatever it is
      {"a", "a"},
  };
  for (const auto& c : cases) EXPECT_EQ(values_.NormalizeVarName(c.name), c.normal) << c.name;

  values_.SetNumberVar("a[#i]", 9);
  EXPECT_EQ(values_.GetNumberVar("a[2]"), 9);
  EXPECT_EQ(values_.GetNumberVar("a[ 2 ]"), 9);
  EXPECT_EQ(values_.GetNumberVar("a[#i]"), 9);
  EXPECT_EQ(values_.GetNumberVar("a"), 0);
}

// Both a write and a read, which would otherwise create an entry, throw for each of these names
// and leave both maps empty.
TEST_F(ValuesTest, AFailingIndexCreatesAndChangesNothing) {
  for (const char* name : {"a[1][2]", "a[]", "a[", "a[1e300]"}) {
    EXPECT_THROW(values_.SetNumberVar(name, 1), ScriptError) << name;
    EXPECT_THROW(values_.GetStringVar(name), ScriptError) << name;
  }
  EXPECT_TRUE(values_.Numbers().empty());
  EXPECT_TRUE(values_.Strings().empty());
}

TEST_F(ValuesTest, ConcurrentCallersLoseNothing) {
  // Each thread writes its own array through an index that reads another variable, so the
  // store is entered again while a name is normalised.
  constexpr int kThreads = 4;
  constexpr int kPerThread = 500;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([this, t] {
      const std::string counter = "i" + std::to_string(t);
      for (int i = 0; i < kPerThread; ++i) {
        values_.SetNumberVar(counter, i);
        values_.SetNumberVar("t" + std::to_string(t) + "[#" + counter + "]", i * 2);
        values_.SetBoolVar("seen", true);
      }
    });
  }
  for (auto& thread : threads) thread.join();
  const auto numbers = values_.Numbers();
  // Each thread leaves 500 array elements and its counter, so 4 × 501 = 2004 numbers; "seen" is a
  // flag and does not count.
  EXPECT_EQ(numbers.size(), static_cast<std::size_t>(kThreads * (kPerThread + 1)));
  // The last pass of thread 3 writes index 499 with the value 2 × 499.
  EXPECT_EQ(numbers.at("t3[499]"), 998);
}

TEST_F(ValuesTest, SlotsStayWhereTheyAreAsTheStoreGrows) {
  NumberSlot& number = values_.NumberSlotOf("a");
  TextSlot& text = values_.TextSlotOf("a");
  number.Set(7);
  for (int i = 0; i < 5000; ++i) {
    values_.SetNumberVar("n" + std::to_string(i), i);
    values_.SetStringVar("s" + std::to_string(i), "v");
  }
  // After 10000 insertions, the same name still gives the same slot, and the value set through it
  // is the value read.
  EXPECT_EQ(&values_.NumberSlotOf(" A "), &number);
  EXPECT_EQ(&values_.TextSlotOf("A"), &text);
  EXPECT_EQ(values_.GetNumberVar("a"), 7);
}

TEST_F(ValuesTest, EveryStoreHasASerialOfItsOwn) {
  Variables other;
  // A second store's serial differs from the first and is never 0.
  EXPECT_NE(other.Serial(), values_.Serial());
  EXPECT_NE(other.Serial(), 0u);
}

}  // namespace
}  // namespace orvessa::script
