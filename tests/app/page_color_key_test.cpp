#include <gtest/gtest.h>

#include "app/no_page_events.h"
#include "app/tkv_form.h"

namespace orvessa::app {
namespace {

// A presentation's keyed page is shaped while it is built, before it was ever shown.
TEST(PageColorKey, APageNeverShownIsShapedToo) {
  NoPageEvents events;
  TKVForm form(2, events);
  form.SetSizeable(false);
  form.SetClientSize(40, 20);
  form.SetBackground({QColor(0, 255, 0), {}, {}, false});
  form.SetKeyColor(QColor(0, 255, 0));
  form.SetColorKeying(true);
  EXPECT_FALSE(form.mask().isEmpty());
  EXPECT_FALSE(form.mask().contains(QPoint(10, 10)));
  EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace orvessa::app
