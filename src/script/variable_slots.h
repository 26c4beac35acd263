#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <utility>

namespace orvessa::script {

// One variable of the store. A slot never moves and lives as long as its store, so a line can
// keep where its variable is. Every read and write is one step of its own, as it was under the
// store's lock, and what a thread wrote before a value is seen by whoever reads that value.

class NumberSlot {
 public:
  double Get() const { return value_.load(std::memory_order_acquire); }
  void Set(double value) { value_.store(value, std::memory_order_release); }

 private:
  std::atomic<double> value_{0};
};

class BoolSlot {
 public:
  bool Get() const { return value_.load(std::memory_order_acquire); }
  void Set(bool value) { value_.store(value, std::memory_order_release); }

 private:
  std::atomic<bool> value_{false};
};

class TextSlot {
 public:
  std::string Get() const {
    std::lock_guard lock(mutex_);
    return text_;
  }

  // Copies into the buffer the slot already has, so that short texts allocate nothing.
  void Set(std::string_view text) {
    std::lock_guard lock(mutex_);
    text_.assign(text);
    finished_ = false;
  }

  // Takes the text over; the old one is freed after the lock is left.
  void Set(std::string&& text) {
    std::string old;
    std::lock_guard lock(mutex_);
    old = std::exchange(text_, std::move(text));
    finished_ = false;
  }

  // Runs change(text, finished) under the slot's lock and gives its result. `finished` is the
  // text evaluation's own note that reading the text gives it back as it is; Set clears it.
  template <class Change>
  auto Edit(Change&& change) {
    std::lock_guard lock(mutex_);
    return std::forward<Change>(change)(text_, finished_);
  }

 private:
  mutable std::mutex mutex_;
  std::string text_;
  bool finished_ = false;
};

}  // namespace orvessa::script
