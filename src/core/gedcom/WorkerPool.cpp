#include "core/gedcom/WorkerPool.h"

#include <sched.h>

#include <limits>

namespace kinvela {

namespace {

// The cores this program may run on: fewer than the machine has when it was started on
// some of them only (taskset, a container's cpuset).
std::size_t usableCores() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<std::size_t>(CPU_COUNT(&set));
  return std::thread::hardware_concurrency();
}

}  // namespace

// A thread for each core beside the caller's, but four on a machine of two to five cores:
// the caller sleeps while the threads work, and where a virtual machine shares its cores
// out unevenly, work still flows to the thread that gets on. Measured on such a machine,
// two threads on two cores took a third longer than four.
std::size_t WorkerPool::threadsFor(std::size_t wanted) {
  constexpr std::size_t kMostCores = 16;
  constexpr std::size_t kLeastThreads = 4;
  const std::size_t cores = std::clamp<std::size_t>(usableCores(), 1, kMostCores);
  const std::size_t threads = cores == 1 ? 0 : std::max(cores - 1, kLeastThreads);
  return std::min(threads, wanted);
}

WorkerPool& WorkerPool::shared() {
  static WorkerPool pool(threadsFor(std::numeric_limits<std::size_t>::max()));
  return pool;
}

WorkerPool::WorkerPool(std::size_t threads) : threadCount_(threads) {
  if (threads > 0) starter_ = std::jthread([this, threads] { startThreads(threads); });
}

WorkerPool::~WorkerPool() {
  stopping_ = true;
  ++jobsPosted_;
  jobsPosted_.notify_all();
  if (starter_.joinable()) starter_.join();
  threads_.clear();  // joins them
}

// The starter starts the others and then works beside them.
void WorkerPool::startThreads(std::size_t threads) {
  threads_.reserve(threads - 1);
  for (std::size_t i = 1; i < threads && !stopping_; ++i) {
    threads_.emplace_back([this] { work(); });
  }
  work();
}

// A thread takes part in each job posted, without a lock: a job is retired only once no
// thread that saw it counts itself busy.
void WorkerPool::work() {
  std::uint32_t seen = 0;
  for (;;) {
    jobsPosted_.wait(seen);
    seen = jobsPosted_.load();
    if (stopping_) return;
    ++busy_;
    if (Job* job = job_.load()) {
      for (std::size_t i; (i = job->next.fetch_add(1)) < job->count;) job->run(i);
    }
    if (--busy_ == 0) busy_.notify_all();
  }
}

void WorkerPool::post(Job& job) {
  taskMutex_.lock();
  job_ = &job;
  ++jobsPosted_;
  jobsPosted_.notify_all();
}

void WorkerPool::pieceMade(Job& job) {
  if (job.made.fetch_add(1) + 1 == job.count) {
    std::lock_guard lock(doneMutex_);
    done_.notify_all();
  }
}

void WorkerPool::waitForAll(Job& job, const std::function<void()>& tick) {
  std::unique_lock lock(doneMutex_);
  while (!done_.wait_for(lock, kTick, [&] { return job.made.load() == job.count; })) {
    lock.unlock();
    tick();
    lock.lock();
  }
}

// The end of the first step is near when a thread waits for it: it looks again and again
// a little while, as waking a sleeping thread takes about as long as a piece takes to
// make, and sleeps only then.
void WorkerPool::awaitFlag(const std::atomic<bool>& flag) {
  constexpr std::chrono::microseconds kLookOut{200};
  const auto until = std::chrono::steady_clock::now() + kLookOut;
  while (!flag.load(std::memory_order_acquire)) {
    if (std::chrono::steady_clock::now() >= until) {
      flag.wait(false, std::memory_order_acquire);
      return;
    }
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
  }
}

// No thread takes up the job from now on, and none works on it any more; with stop, the
// threads stop after the pieces they are making.
void WorkerPool::retire(Job& job, bool stop) {
  if (stop) job.next = job.count;
  job_ = nullptr;
  for (int busy; (busy = busy_.load()) != 0;) busy_.wait(busy);
  taskMutex_.unlock();
}

}  // namespace kinvela
