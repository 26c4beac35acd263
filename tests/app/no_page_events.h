#pragma once

#include "app/tkv_form.h"

namespace orvessa::app {

// Page windows whose events go nowhere, for tests of the windows themselves.
class NoPageEvents : public PageWindowEvents {
 public:
  void PageShown(TKVForm&) override {}
  void PageShowTick(TKVForm&) override {}
  void PageResized(TKVForm&) override {}
  bool PageClosing(TKVForm&) override { return true; }
  void PageHidden(TKVForm&) override {}
  void PageWheel(TKVForm&, bool) override {}
  void PageMinimizedChanged(TKVForm&, bool) override {}
};

}  // namespace orvessa::app
