/*
 * Runs jobs of 200 small pieces through WorkerPool and checks that results keep their index order,
 * that a failure reaches the caller and that the pool serves further jobs afterwards. A Job
 * supplies make and take callbacks and records what they did; its make counters are atomic because
 * workers share them, while its take records are plain because take belongs to the calling thread.
 * The expect helpers read those records once the pool call has come back. The last test narrows
 * its own CPU affinity to see how many threads the pool would choose.
 */
#include "core/gedcom/WorkerPool.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace kinvela {
namespace {

constexpr std::size_t kPieces = 200;

// A piece that cannot be copied, so the pool must hand it on by moving.
using Piece = std::unique_ptr<std::string>;

// The factor keeps values apart from indexes, so a mix-up of the two shows: index 2 gives "piece
// 17".
std::string valueOf(std::size_t i) { return "piece " + std::to_string(i * 7 + 3); }

// A few microseconds of work that differ from piece to piece, so later pieces are often
// made before earlier ones.
void workFor(std::size_t i) {
  // Rounds run from 0 to 3000 and jump between neighbours: pieces 1, 2 and 3 get 1200, 2400 and
  // 300, so piece 3 can overtake both before it.
  const std::size_t rounds = (i * 37 % 11) * 300;
  std::atomic<std::size_t> sink{0};
  for (std::size_t r = 0; r < rounds; ++r) sink.fetch_add(r, std::memory_order_relaxed);
}

struct PieceError : std::runtime_error {
  explicit PieceError(std::size_t i) : std::runtime_error("piece " + std::to_string(i)) {}
};

// What one job did: how often each piece was made, and what was taken, in which order and
// on which thread.
class Job {
 public:
  explicit Job(std::size_t count, std::size_t failingMake = kNone)
      : makes_(count), failingMake_(failingMake) {}

  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  // Runs on whichever thread the pool picks, so the one thing it changes in the Job is the atomic
  // makes_[i]. The count goes up before the throw, so a failing piece counts as made.
  Piece make(std::size_t i) {
    workFor(i);
    makes_[i].fetch_add(1);
    if (i == failingMake_) throw PieceError(i);
    return std::make_unique<std::string>(valueOf(i));
  }
  // Takes ownership of the piece and keeps a copy of its text. An empty piece is noted as
  // "(none)", so a lost result turns up as a wrong value in expectTakenInOrder and not as a null
  // dereference.
  void take(std::size_t i, Piece piece) {
    taken.push_back(i);
    values.push_back(piece ? *piece : std::string("(none)"));
    if (std::this_thread::get_id() != caller_) ++takenElsewhere;
  }

  // Every piece of 0..count-1 made exactly once.
  void expectEachMadeOnce() const {
    for (std::size_t i = 0; i < makes_.size(); ++i) EXPECT_EQ(makes_[i].load(), 1) << i;
  }
  // Pieces 0..count-1 taken in order with their values, on the caller's thread.
  void expectTakenInOrder(std::size_t count) const {
    // The size must match before the loop indexes taken. A failed ASSERT leaves just this helper,
    // and the test that called it goes on.
    ASSERT_EQ(taken.size(), count);
    for (std::size_t i = 0; i < count; ++i) {
      ASSERT_EQ(taken[i], i);
      EXPECT_EQ(values[i], valueOf(i)) << i;
    }
    EXPECT_EQ(takenElsewhere, 0);
  }

  std::vector<std::size_t> taken;
  std::vector<std::string> values;
  int takenElsewhere = 0;

 private:
  std::vector<std::atomic<int>> makes_;
  std::size_t failingMake_;
  // Set when the Job is built, so a Job has to be built on the thread that then calls the pool.
  std::thread::id caller_ = std::this_thread::get_id();
};

// The callbacks hold job by reference, and tests destroy a Job soon after the call, so no worker
// may still be inside make when makeInOrder returns or throws.
void runInOrder(WorkerPool& pool, Job& job, std::size_t count) {
  pool.makeInOrder(
      count, [&](std::size_t i) { return job.make(i); },
      [&](std::size_t i, Piece piece) { job.take(i, std::move(piece)); });
}

std::vector<Piece> runAll(WorkerPool& pool, Job& job, std::size_t count) {
  return pool.makeAll(
      count, [&](std::size_t i) { return job.make(i); }, [](std::size_t) {});
}

void expectInOrder(const std::vector<Piece>& pieces, std::size_t count) {
  ASSERT_EQ(pieces.size(), count);
  for (std::size_t i = 0; i < count; ++i) {
    ASSERT_NE(pieces[i], nullptr) << i;
    EXPECT_EQ(*pieces[i], valueOf(i)) << i;
  }
}

class WorkerPoolThreads : public testing::TestWithParam<std::size_t> {};

TEST_P(WorkerPoolThreads, MakeInOrderTakesEveryPieceOnceInOrderOnTheCaller) {
  WorkerPool pool(GetParam());
  EXPECT_EQ(pool.threads(), GetParam());
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    Job job(kPieces);
    runInOrder(pool, job, kPieces);
    job.expectEachMadeOnce();
    job.expectTakenInOrder(kPieces);
  }
}

TEST_P(WorkerPoolThreads, MakeAllGivesEveryPieceInOrder) {
  WorkerPool pool(GetParam());
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    Job job(kPieces);
    expectInOrder(runAll(pool, job, kPieces), kPieces);
    job.expectEachMadeOnce();
  }
}

TEST_P(WorkerPoolThreads, AFailingMakeReachesTheCallerAndNothingAfterItIsTaken) {
  WorkerPool pool(GetParam());
  {
    // Piece 57 throws, so 0 to 56 must still be taken, which is 57 pieces, even if workers had
    // already finished later ones.
    Job job(kPieces, 57);
    EXPECT_THROW(runInOrder(pool, job, kPieces), PieceError);
    job.expectTakenInOrder(57);
  }
  {
    Job job(kPieces, 123);
    EXPECT_THROW(runAll(pool, job, kPieces), PieceError);
  }
  // The pool goes on serving jobs, empty ones too.
  Job job(kPieces);
  runInOrder(pool, job, kPieces);
  job.expectTakenInOrder(kPieces);
  Job again(kPieces);
  expectInOrder(runAll(pool, again, kPieces), kPieces);
  Job none(0);
  runInOrder(pool, none, 0);
  EXPECT_TRUE(none.taken.empty());
  EXPECT_TRUE(runAll(pool, none, 0).empty());
}

TEST_P(WorkerPoolThreads, AFailingTakeReachesTheCallerAndEndsTheJob) {
  WorkerPool pool(GetParam());
  Job job(kPieces);
  std::size_t takes = 0;
  EXPECT_THROW(pool.makeInOrder(
                   kPieces, [&](std::size_t i) { return job.make(i); },
                   [&](std::size_t i, Piece) {
                     // Counted before the throw, so pieces 0 to 30 give 31. One more take after
                     // the failure would make it 32.
                     ++takes;
                     if (i == 30) throw PieceError(i);
                   }),
               PieceError);
  EXPECT_EQ(takes, 31u);
  Job next(kPieces);
  runInOrder(pool, next, kPieces);
  next.expectEachMadeOnce();
  next.expectTakenInOrder(kPieces);
}

// Every second-step piece sees every first-step piece done and between() run, and the
// pieces come back in order; a failing first step reaches the caller and no second runs.
TEST_P(WorkerPoolThreads, TwoStepsMeetOnlyOnceTheFirstIsDone) {
  WorkerPool pool(GetParam());
  std::vector<std::atomic<int>> firsts(kPieces);
  std::atomic<int> betweens{0};
  std::atomic<int> earlySeconds{0};
  const auto first = [&](std::size_t i) {
    workFor(i);
    firsts[i].fetch_add(1);
  };
  // Looks at each first-step counter, so one unfinished or repeated piece raises earlySeconds.
  // betweens goes up last, and a second step that does not read exactly 1 there was let in too
  // soon or after a repeated between().
  const auto between = [&] {
    for (const std::atomic<int>& f : firsts) {
      if (f.load() != 1) earlySeconds.fetch_add(1);
    }
    betweens.fetch_add(1);
  };
  const std::vector<Piece> pieces =
      pool.makeAllInTwoSteps(kPieces, first, between, [&](std::size_t i) {
        if (betweens.load() != 1) earlySeconds.fetch_add(1);
        return std::make_unique<std::string>(valueOf(i));
      });
  expectInOrder(pieces, kPieces);
  EXPECT_EQ(betweens.load(), 1);
  EXPECT_EQ(earlySeconds.load(), 0);

  std::atomic<int> seconds{0};
  EXPECT_THROW(pool.makeAllInTwoSteps(
                   kPieces,
                   [&](std::size_t i) {
                     if (i == 77) throw PieceError(i);
                   },
                   [] {},
                   [&](std::size_t i) {
                     seconds.fetch_add(1);
                     return i;
                   }),
               PieceError);
  EXPECT_EQ(seconds.load(), 0);
}

INSTANTIATE_TEST_SUITE_P(WorkerPool, WorkerPoolThreads, testing::Values(0, 1, 3, 8),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                           return "Threads" + std::to_string(info.param);
                         });

TEST(WorkerPool, WithoutThreadsEverythingRunsOnTheCaller) {
  WorkerPool pool(0);
  const std::thread::id caller = std::this_thread::get_id();
  int elsewhere = 0;
  int ticks = 0;
  const auto make = [&](std::size_t i) {
    if (std::this_thread::get_id() != caller) ++elsewhere;
    return valueOf(i);
  };
  pool.makeInOrder(kPieces, make, [&](std::size_t, std::string) {
    if (std::this_thread::get_id() != caller) ++elsewhere;
  });
  const std::vector<std::string> all = pool.makeAll(kPieces, make, [&](std::size_t) { ++ticks; });
  EXPECT_EQ(elsewhere, 0);
  ASSERT_EQ(all.size(), kPieces);
  EXPECT_EQ(all.back(), valueOf(kPieces - 1));
  // With no workers the caller makes the pieces itself, and the tick callback is not called at
  // all.
  EXPECT_EQ(ticks, 0);
}

// While the first piece is not made, the pieces made count none, however many others are.
TEST(WorkerPool, MakeAllTicksOnTheCallerWithThePiecesMadeFromTheFirst) {
  WorkerPool pool(3);
  const std::thread::id caller = std::this_thread::get_id();
  std::atomic<bool> ticked{false};
  std::vector<std::size_t> ticks;
  int ticksElsewhere = 0;
  const std::vector<std::size_t> pieces = pool.makeAll(
      kPieces,
      [&](std::size_t i) {
        // The first piece waits for a tick, at most a few seconds should none come.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Piece 0 holds back until a tick is seen, which forces a tick while the count of pieces
        // from the front is still 0. The time limit turns a missing tick into a failed assertion
        // and not a hang.
        while (i == 0 && !ticked.load() && std::chrono::steady_clock::now() < giveUp) {
          std::this_thread::yield();
        }
        return i;
      },
      [&](std::size_t made) {
        if (std::this_thread::get_id() != caller) ++ticksElsewhere;
        ticks.push_back(made);
        ticked = true;
      });
  ASSERT_FALSE(ticks.empty());
  EXPECT_EQ(ticks.front(), 0u);
  for (std::size_t t = 1; t < ticks.size(); ++t) EXPECT_LE(ticks[t - 1], ticks[t]);
  EXPECT_LE(ticks.back(), kPieces);
  EXPECT_EQ(ticksElsewhere, 0);
  ASSERT_EQ(pieces.size(), kPieces);
  for (std::size_t i = 0; i < kPieces; ++i) ASSERT_EQ(pieces[i], i);
}

// Started on a few cores only (taskset, a container), the pool counts only those.
TEST(WorkerPool, ThreadsForCountsTheCoresThisProgramMayRunOnAndNeverPassesWhatIsWanted) {
  cpu_set_t all;
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  // The allowed cores need not be numbered from 0 without gaps, so their numbers are gathered
  // first and the cases pick from that list.
  std::vector<int> cores;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (CPU_ISSET(cpu, &all)) cores.push_back(cpu);
  }
  struct Case {
    std::size_t cores;
    std::size_t threads;
  };
  // The expected counts are 0 for one core, and otherwise cores minus one but at least 4: 5 cores
  // give 4, 6 give 5. The cases rise in cores, so the first one too big for this machine ends the
  // loop.
  for (const Case c : {Case{1, 0}, Case{2, 4}, Case{5, 4}, Case{6, 5}, Case{8, 7}}) {
    if (c.cores > cores.size()) break;
    cpu_set_t some;
    CPU_ZERO(&some);
    for (std::size_t i = 0; i < c.cores; ++i) CPU_SET(cores[i], &some);
    ASSERT_EQ(sched_setaffinity(0, sizeof some, &some), 0);
    EXPECT_EQ(WorkerPool::threadsFor(1000), c.threads) << c.cores << " cores";
    EXPECT_EQ(WorkerPool::threadsFor(2), std::min<std::size_t>(c.threads, 2)) << c.cores;
    EXPECT_EQ(WorkerPool::threadsFor(0), 0u);
  }
  // The affinity outlasts the test and threads started later inherit it, so the starting mask is
  // put back.
  ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
}

}  // namespace
}  // namespace kinvela
