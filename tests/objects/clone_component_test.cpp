/*
 * Checks CloneComponent, which adds named child objects for a component kind to a window. A
 * "tkvvideo" clone makes four children; a clone whose names are still taken throws
 * std::runtime_error and leaves its new object out; an unknown kind adds nothing.
 */
#include "objects/clone_component.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <stdexcept>

namespace orvessa::objects {
namespace {

TEST(CloneComponent, ANameStillTakenFailsUntilTheCloneIsRenamed) {
  QWidget window;
  CloneComponent(window, "tkvvideo");
  for (const char* name : {"new_kelovarin_new_video", "new_kelovarin_new_graph",
                           "new_kelovarin_new_still", "new_kelovarin_new_track"}) {
    EXPECT_NE(window.findChild<QObject*>(name), nullptr) << name;
  }
  // A sound's track bar has the name of the video's, which is still taken.
  EXPECT_THROW(CloneComponent(window, "tkvsound"), std::runtime_error);
  EXPECT_EQ(window.findChild<QObject*>("new_kelovarin_new_sound"), nullptr);

  // Renaming the video's track bar frees its name, so the sound clone can then take it.
  window.findChild<QObject*>("new_kelovarin_new_track")->setObjectName("TRKv");
  EXPECT_NO_THROW(CloneComponent(window, "tkvsound"));
}

TEST(CloneComponent, AnUnknownKindCreatesNothing) {
  QWidget window;
  CloneComponent(window, "tkvform");
  EXPECT_TRUE(window.children().isEmpty());
}

}  // namespace
}  // namespace orvessa::objects
