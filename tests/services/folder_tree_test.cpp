/*
 * Checks RemoveTree on a tree that holds links to a folder and a file outside it, plus one
 * dangling link. The tree must go with all its links, while the outside folder keeps exactly its
 * one file. A path that is itself a link loses only that link, and a path that does not exist
 * counts as removed.
 */
#include "services/folder_tree.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace orvessa::services {
namespace {

namespace fs = std::filesystem;

// A tree to delete beside a folder and a file outside it that links inside the tree point to.
class FolderTreeTest : public testing::Test {
 protected:
  FolderTreeTest() {
    folder_.Write("outside/keep.txt", "not ours");
    folder_.Write("tree/a.txt", "1");
    folder_.Write("tree/deep/er/b.txt", "2");
    fs::create_directory_symlink(outside_, tree_ / "link-to-folder");
    // The second folder link sits two levels down, so removal must leave links alone at any depth.
    fs::create_directory_symlink(outside_, tree_ / "deep/er/nested-link");
    fs::create_symlink(outside_ / "keep.txt", tree_ / "link-to-file");
    fs::create_symlink(folder_.path() / "nowhere", tree_ / "dangling");
  }

  void ExpectOutsideWhole() {
    EXPECT_TRUE(fs::exists(outside_ / "keep.txt"));
    // Exactly one entry means no link was followed to delete or add anything here.
    EXPECT_EQ(std::distance(fs::directory_iterator(outside_), fs::directory_iterator()), 1);
  }

  TempFolder folder_;
  fs::path outside_ = folder_.path() / "outside";
  fs::path tree_ = folder_.path() / "tree";
};

TEST_F(FolderTreeTest, DeletesTheTreeAndOnlyTheLinksThatLeaveIt) {
  EXPECT_TRUE(RemoveTree(tree_));
  EXPECT_FALSE(fs::exists(fs::symlink_status(tree_)));
  ExpectOutsideWhole();
}

TEST_F(FolderTreeTest, APathThatIsALinkLosesTheLinkNotItsTarget) {
  const fs::path link = folder_.path() / "alias";
  fs::create_directory_symlink(tree_, link);
  struct Case {
    const char* why;
    fs::path path;
  } cases[] = {
      {"the link itself", link},
      // A closing separator would make the system follow the link.
      {"written as a folder", link.string() + "/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The first case removes the link, so each later case makes it again before removing it.
    if (!fs::exists(fs::symlink_status(link))) fs::create_directory_symlink(tree_, link);
    EXPECT_TRUE(RemoveTree(c.path));
    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
    EXPECT_TRUE(fs::exists(tree_ / "deep/er/b.txt"));
  }
}

TEST_F(FolderTreeTest, NothingThereCountsAsDeleted) {
  EXPECT_TRUE(RemoveTree(folder_.path() / "never-made"));
  EXPECT_TRUE(RemoveTree(folder_.path() / "no-parent/either"));
}

}  // namespace
}  // namespace orvessa::services
