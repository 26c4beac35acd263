#pragma once

#include <QObject>

#include "app/key_state.h"

namespace orvessa::app {

// Installed on the application: records every key and mouse button going down or up in the
// table, and lets every event through.
class KeyStateFilter : public QObject {
 public:
  explicit KeyStateFilter(KeyStateTable& table);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  KeyStateTable& table_;
};

}  // namespace orvessa::app
