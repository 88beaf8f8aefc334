#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace kinvela {

// Threads that make the pieces of one long task side by side: the parts of a file read
// or written. Starting and ending threads takes about as long as reading a large file, so
// they are started by a thread of their own while the caller goes on, and the program
// keeps one pool for all its tasks (shared). One task runs at a time; a task does not
// start another on the same pool.
//
// make(i) must touch nothing another piece or the caller uses meanwhile. With no threads,
// or a single piece, everything runs in turn on the caller's. An exception of make (or
// take) is thrown again once no thread works on the pieces any more.
class WorkerPool {
 public:
  // One thread for each core beside the caller's (at least four, see the .cpp; none on
  // one core), at most wanted.
  static std::size_t threadsFor(std::size_t wanted);

  explicit WorkerPool(std::size_t threads);
  // The program's pool, with threadsFor its cores; started when it is first asked for.
  static WorkerPool& shared();
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  std::size_t threads() const { return threadCount_; }

  // Makes count pieces and hands each to take on the calling thread, in order, as soon as
  // it and those before it are made, so taking (writing a file, say) overlaps making.
  template <class Make, class Take>
  void makeInOrder(std::size_t count, Make make, Take take);

  // Makes count pieces and gives them in order. The caller sleeps meanwhile, but calls
  // tick(made) every kTick with the number of pieces made one after another from the first.
  template <class Make, class Tick>
  auto makeAll(std::size_t count, Make make, Tick tick) -> std::vector<decltype(make(0))>;

  static constexpr std::chrono::milliseconds kTick{50};

  // Runs first(i) for every piece, then between() once, then makes second(i) for every
  // piece and gives those in order. The threads go on from one step to the next without
  // waiting for the caller, who sleeps until all is done.
  template <class First, class Between, class Second>
  auto makeAllInTwoSteps(std::size_t count, First first, Between between, Second second)
      -> std::vector<decltype(second(0))>;

 private:
  struct Job {
    std::size_t count;
    std::function<void(std::size_t)> run;
    std::atomic<std::size_t> next{0};  // the first piece no thread has taken up
    std::atomic<std::size_t> made{0};
  };
  // What the threads make of a job: a piece, or why not.
  template <class Piece>
  struct Slot {
    std::optional<Piece> piece;
    std::exception_ptr error;
    std::atomic<bool> made{false};
  };

  template <class Piece, class Make>
  std::function<void(std::size_t)> maker(std::vector<Slot<Piece>>& slots, Job& job, Make& make);

  void startThreads(std::size_t threads);
  void work();
  void post(Job& job);
  void pieceMade(Job& job);
  void waitForAll(Job& job, const std::function<void()>& tick);
  static void awaitFlag(const std::atomic<bool>& flag);
  void retire(Job& job, bool stop);

  std::mutex taskMutex_;  // held from post to retire: one task at a time
  std::atomic<Job*> job_{nullptr};
  std::atomic<std::uint32_t> jobsPosted_{0};
  std::atomic<int> busy_{0};  // threads working on the job
  std::atomic<bool> stopping_{false};
  std::mutex doneMutex_;
  std::condition_variable done_;  // the last piece of a job is made
  std::size_t threadCount_;
  std::vector<std::jthread> threads_;  // only the starter touches this
  std::jthread starter_;
};

template <class Piece, class Make>
std::function<void(std::size_t)> WorkerPool::maker(std::vector<Slot<Piece>>& slots, Job& job,
                                                   Make& make) {
  return [&slots, &job, &make, this](std::size_t i) {
    Slot<Piece>& slot = slots[i];
    try {
      slot.piece.emplace(make(i));
    } catch (...) {
      slot.error = std::current_exception();
    }
    slot.made.store(true, std::memory_order_release);
    slot.made.notify_one();
    pieceMade(job);
  };
}

template <class Make, class Take>
void WorkerPool::makeInOrder(std::size_t count, Make make, Take take) {
  if (threadCount_ == 0 || count == 1) {
    for (std::size_t i = 0; i < count; ++i) take(i, make(i));
    return;
  }
  using Piece = decltype(make(std::size_t{}));
  std::vector<Slot<Piece>> slots(count);
  Job job{count, {}};
  job.run = maker(slots, job, make);
  post(job);
  std::exception_ptr error;
  for (std::size_t i = 0; i < count && !error; ++i) {
    Slot<Piece>& slot = slots[i];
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
  retire(job, error != nullptr);
  if (error) std::rethrow_exception(error);
}

template <class Make, class Tick>
auto WorkerPool::makeAll(std::size_t count, Make make, Tick tick)
    -> std::vector<decltype(make(0))> {
  using Piece = decltype(make(std::size_t{}));
  std::vector<Piece> pieces;
  pieces.reserve(count);
  if (threadCount_ == 0 || count == 1) {
    for (std::size_t i = 0; i < count; ++i) pieces.push_back(make(i));
    return pieces;
  }
  std::vector<Slot<Piece>> slots(count);
  Job job{count, {}};
  job.run = maker(slots, job, make);
  post(job);
  std::size_t inOrder = 0;
  try {
    waitForAll(job, [&] {
      while (inOrder < count && slots[inOrder].made.load(std::memory_order_acquire)) ++inOrder;
      tick(inOrder);
    });
  } catch (...) {
    retire(job, true);
    throw;
  }
  retire(job, false);
  for (Slot<Piece>& slot : slots) {
    if (slot.error) std::rethrow_exception(slot.error);
    pieces.push_back(std::move(*slot.piece));
  }
  return pieces;
}

template <class First, class Between, class Second>
auto WorkerPool::makeAllInTwoSteps(std::size_t count, First first, Between between, Second second)
    -> std::vector<decltype(second(0))> {
  if (threadCount_ == 0 || count == 1) {
    for (std::size_t i = 0; i < count; ++i) first(i);
    between();
    return makeAll(count, second, [](std::size_t) {});
  }
  std::atomic<std::size_t> firstDone{0};
  std::atomic<bool> betweenDone{false};
  std::exception_ptr error;  // of first or between, set before betweenDone
  std::vector<std::exception_ptr> firstErrors(count);
  const auto firstStep = [&](std::size_t i) {
    try {
      first(i);
    } catch (...) {
      firstErrors[i] = std::current_exception();
    }
    if (firstDone.fetch_add(1) + 1 != count) return;
    for (const std::exception_ptr& e : firstErrors) {
      if (e && !error) error = e;
    }
    try {
      if (!error) between();
    } catch (...) {
      error = std::current_exception();
    }
    betweenDone.store(true, std::memory_order_release);
    betweenDone.notify_all();
  };
  // The pieces of the second step are taken up only after every piece of the first, so a
  // thread that waits for the first step to end never holds up a piece of it.
  using Piece = decltype(second(0));
  std::vector<std::optional<Piece>> seconds = makeAll(
      2 * count,
      [&](std::size_t i) -> std::optional<Piece> {
        if (i < count) {
          firstStep(i);
          return std::nullopt;
        }
        awaitFlag(betweenDone);
        if (error) return std::nullopt;
        return second(i - count);
      },
      [](std::size_t) {});
  if (error) std::rethrow_exception(error);
  std::vector<Piece> pieces;
  pieces.reserve(count);
  for (std::size_t i = count; i < 2 * count; ++i) pieces.push_back(std::move(*seconds[i]));
  return pieces;
}

}  // namespace kinvela
