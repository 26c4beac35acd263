#include "objects/tab_order.h"

#include <QWidget>
#include <algorithm>
#include <vector>

namespace orvessa::objects {
namespace {

std::vector<QWidget*> TabSequence(QWidget& parent) {
  std::vector<QWidget*> sequence;
  for (QWidget* w = parent.nextInFocusChain(); w != &parent; w = w->nextInFocusChain()) {
    if (w->parentWidget() == &parent && w->focusPolicy() != Qt::NoFocus) sequence.push_back(w);
  }
  return sequence;
}

}  // namespace

void SetTabOrder(QWidget& control, int order) {
  QWidget* parent = control.parentWidget();
  if (parent == nullptr) return;
  const auto position = static_cast<std::size_t>(std::max(order, 0));
  // Controls built in their tab order are already in place: the chain is left alone.
  const std::vector<QWidget*> current = TabSequence(*parent);
  const auto found = std::find(current.begin(), current.end(), &control);
  if (found != current.end() &&
      static_cast<std::size_t>(found - current.begin()) == std::min(position, current.size() - 1)) {
    return;
  }
  // Qt 6.4 ignores setTabOrder(first, second) when `first` ends its window's focus chain; a
  // focusable stand-in at the end keeps every control off that edge while the chain is set.
  QWidget stand_in(parent);
  stand_in.setFocusPolicy(Qt::StrongFocus);
  std::vector<QWidget*> sequence = TabSequence(*parent);
  std::erase(sequence, &stand_in);
  std::erase(sequence, &control);
  sequence.insert(
      sequence.begin() + static_cast<std::ptrdiff_t>(std::min(position, sequence.size())),
      &control);
  for (std::size_t i = 1; i < sequence.size(); ++i) {
    QWidget::setTabOrder(sequence[i - 1], sequence[i]);
  }
}

}  // namespace orvessa::objects
