#include "objects/shared_gl_contexts.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QOpenGLContext>

namespace orvessa::objects {
namespace {

// This suite's application starts without shared contexts, as the player's does.
TEST(SharedOpenGlContexts, AreMadeOnceWhenFirstAskedFor) {
  ASSERT_EQ(QOpenGLContext::globalShareContext(), nullptr);
  ShareOpenGlContexts();
  QOpenGLContext* shared = QOpenGLContext::globalShareContext();
  ASSERT_NE(shared, nullptr);
  EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
  ShareOpenGlContexts();
  EXPECT_EQ(QOpenGLContext::globalShareContext(), shared);
}

}  // namespace
}  // namespace orvessa::objects
