#pragma once
// A bounded multi-producer, multi-consumer channel.
//
// Producers block (or are told "full") while `capacity` items wait;
// consumers block while none wait. `close()` ends the channel for both
// sides: later sends fail with `Closed` and hand the item back untouched,
// while receivers still drain what was queued before they see the end.
// Items leave in the order they were accepted. All members are safe to
// call from any thread; the channel is neither copied nor moved (share it
// by reference or shared_ptr).
//
// Timed waits use the standard steady clock of the condition variable.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

namespace tarnwick::utils {

enum class SendStatus { Sent, Full, Closed };

template <typename T>
class BoundedChannel {
 public:
  // A capacity of 0 is taken as 1: every channel can hold one item.
  explicit BoundedChannel(std::size_t capacity) : capacity_(capacity == 0 ? 1 : capacity) {}
  BoundedChannel(const BoundedChannel&) = delete;
  BoundedChannel& operator=(const BoundedChannel&) = delete;

  [[nodiscard]] std::size_t capacity() const { return capacity_; }

  // Waits for room; false (item dropped) when the channel is or becomes closed.
  bool send(T item) {
    std::unique_lock lock(mu_);
    not_full_.wait(lock, [&] { return closed_ || items_.size() < capacity_; });
    if (closed_) return false;
    push_locked(std::move(item), lock);
    return true;
  }

  // Never waits. On `Full` or `Closed` the item is left in `item`.
  SendStatus try_send(T& item) {
    std::unique_lock lock(mu_);
    if (closed_) return SendStatus::Closed;
    if (items_.size() >= capacity_) return SendStatus::Full;
    push_locked(std::move(item), lock);
    return SendStatus::Sent;
  }

  // Waits for an item; none once the channel is closed and drained.
  std::optional<T> recv() {
    std::unique_lock lock(mu_);
    not_empty_.wait(lock, [&] { return closed_ || !items_.empty(); });
    return pop_locked(lock);
  }

  // As `recv`, waiting at most `timeout`; none on timeout or end.
  template <typename Rep, typename Period>
  std::optional<T> recv_for(std::chrono::duration<Rep, Period> timeout) {
    std::unique_lock lock(mu_);
    not_empty_.wait_for(lock, timeout, [&] { return closed_ || !items_.empty(); });
    return pop_locked(lock);
  }

  // Never waits.
  std::optional<T> try_recv() {
    std::unique_lock lock(mu_);
    return pop_locked(lock);
  }

  // Ends the channel; idempotent. Wakes every waiting sender and receiver.
  void close() {
    {
      std::lock_guard lock(mu_);
      closed_ = true;
    }
    not_full_.notify_all();
    not_empty_.notify_all();
  }

  [[nodiscard]] bool closed() const {
    std::lock_guard lock(mu_);
    return closed_;
  }
  [[nodiscard]] std::size_t size() const {
    std::lock_guard lock(mu_);
    return items_.size();
  }

 private:
  void push_locked(T&& item, std::unique_lock<std::mutex>& lock) {
    items_.push_back(std::move(item));
    lock.unlock();
    not_empty_.notify_one();
  }
  std::optional<T> pop_locked(std::unique_lock<std::mutex>& lock) {
    if (items_.empty()) return std::nullopt;
    std::optional<T> out(std::move(items_.front()));
    items_.pop_front();
    lock.unlock();
    not_full_.notify_one();
    return out;
  }

  const std::size_t capacity_;
  mutable std::mutex mu_;
  std::condition_variable not_full_;
  std::condition_variable not_empty_;
  std::deque<T> items_;
  bool closed_ = false;
};

}  // namespace tarnwick::utils
