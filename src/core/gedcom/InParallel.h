#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <optional>
#include <thread>
#include <vector>

namespace kinvela {

// The threads makeInParallel uses: one per core, a few at most.
inline std::size_t parallelThreads() {
  constexpr std::size_t kMost = 16;
  return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMost);
}

// Makes count pieces on several threads and hands each to take on the calling thread, in
// order, as soon as it and those before it are made, so taking overlaps making. make(i)
// must touch nothing another piece or take uses. With one thread or one piece everything
// runs on the calling thread. An exception of make or take is thrown again once every
// thread has stopped.
template <class Make, class Take>
void makeInParallel(std::size_t count, Make make, Take take) {
  const std::size_t threads = std::min(count, parallelThreads());
  if (threads <= 1) {
    for (std::size_t i = 0; i < count; ++i) take(i, make(i));
    return;
  }
  using Piece = decltype(make(std::size_t{}));
  struct Slot {
    std::optional<Piece> piece;
    std::exception_ptr error;
    std::atomic<bool> made{false};
  };
  std::vector<Slot> slots(count);
  std::atomic<std::size_t> next{0};
  std::exception_ptr error;
  {
    std::vector<std::jthread> workers;
    workers.reserve(threads);
    for (std::size_t t = 0; t < threads; ++t) {
      workers.emplace_back([&] {
        for (std::size_t i; (i = next.fetch_add(1)) < count;) {
          Slot& slot = slots[i];
          try {
            slot.piece.emplace(make(i));
          } catch (...) {
            slot.error = std::current_exception();
          }
          slot.made.store(true, std::memory_order_release);
          slot.made.notify_one();
        }
      });
    }
    for (std::size_t i = 0; i < count && !error; ++i) {
      Slot& slot = slots[i];
      slot.made.wait(false, std::memory_order_acquire);
      error = slot.error;
      if (error) break;
      try {
        take(i, std::move(*slot.piece));
      } catch (...) {
        error = std::current_exception();
      }
      slot.piece.reset();
    }
    if (error) next.store(count);  // the workers stop after the pieces they are making
  }
  if (error) std::rethrow_exception(error);
}

}  // namespace kinvela
