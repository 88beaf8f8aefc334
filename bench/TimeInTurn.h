#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace kinvela {

// A busy machine slows separate benchmark runs unevenly. This times the work and its
// floor in turn, in the same iteration, and reports their times and the ratio of their
// sums; cleanUp runs untimed after each turn.
template <class Work, class Floor, class CleanUp>
void timeInTurn(benchmark::State& state, Work work, Floor floor, CleanUp cleanUp) {
  using Clock = std::chrono::steady_clock;
  Clock::duration workTime{}, floorTime{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    work();
    const auto t1 = Clock::now();
    floor();
    const auto t2 = Clock::now();
    workTime += t1 - t0;
    floorTime += t2 - t1;
    cleanUp();
  }
  const auto ms = [&](Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count() /
           static_cast<double>(state.iterations());
  };
  state.counters["work_ms"] = ms(workTime);
  state.counters["floor_ms"] = ms(floorTime);
  state.counters["ratio"] = ms(workTime) / ms(floorTime);
}

}  // namespace kinvela
