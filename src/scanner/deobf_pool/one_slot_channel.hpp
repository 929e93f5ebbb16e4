#pragma once
// A channel with room for exactly one message, between one sender and one
// receiver (private to the deobfuscation pool).
//
// The receiver waits a bounded time; a sender that goes away without sending
// closes the channel, which wakes the receiver at once. A receiver that goes
// away first turns a later send into a no-op, so a worker that finishes after
// its caller gave up simply drops its answer.
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace tarnwick::scanner::deobf_pool {

template <typename T>
class OneSlotChannel {
  struct Shared {
    std::mutex mu;
    std::condition_variable cv;
    std::optional<T> slot;
    bool sender_open = true;
    bool receiver_open = true;
    bool delivered = false;
  };

 public:
  class Sender {
   public:
    Sender() = default;
    explicit Sender(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}
    Sender(Sender&&) noexcept = default;
    Sender& operator=(Sender&& other) noexcept {
      if (this != &other) {
        close();
        shared_ = std::move(other.shared_);
      }
      return *this;
    }
    ~Sender() { close(); }

    // Delivers `value` unless the receiver is gone (then it is dropped) or a
    // message was already sent. Returns whether it was delivered.
    bool send(T value) {
      if (!shared_) return false;
      std::lock_guard lock(shared_->mu);
      if (!shared_->receiver_open || shared_->delivered || !shared_->sender_open) return false;
      shared_->delivered = true;
      shared_->slot.emplace(std::move(value));
      shared_->cv.notify_all();
      return true;
    }

   private:
    void close() {
      if (!shared_) return;
      {
        std::lock_guard lock(shared_->mu);
        shared_->sender_open = false;
      }
      shared_->cv.notify_all();
      shared_.reset();
    }
    std::shared_ptr<Shared> shared_;
  };

  class Receiver {
   public:
    Receiver() = default;
    explicit Receiver(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}
    Receiver(Receiver&&) noexcept = default;
    Receiver& operator=(Receiver&& other) noexcept {
      if (this != &other) {
        close();
        shared_ = std::move(other.shared_);
      }
      return *this;
    }
    ~Receiver() { close(); }

    // The message, or none after `timeout` or once the sender closed empty.
    std::optional<T> recv_for(std::chrono::steady_clock::duration timeout) {
      if (!shared_) return std::nullopt;
      std::unique_lock lock(shared_->mu);
      shared_->cv.wait_for(lock, timeout,
                           [&] { return shared_->slot.has_value() || !shared_->sender_open; });
      if (!shared_->slot) return std::nullopt;
      std::optional<T> out = std::move(shared_->slot);
      shared_->slot.reset();
      return out;
    }

   private:
    void close() {
      if (!shared_) return;
      {
        std::lock_guard lock(shared_->mu);
        shared_->receiver_open = false;
        shared_->slot.reset();  // an undelivered message dies with the receiver
      }
      shared_.reset();
    }
    std::shared_ptr<Shared> shared_;
  };

  static std::pair<Sender, Receiver> make() {
    auto shared = std::make_shared<Shared>();
    return {Sender(shared), Receiver(shared)};
  }
};

}  // namespace tarnwick::scanner::deobf_pool
