// One tick of the odometer with its three texts, as the 10 ms timer runs it.
#include <benchmark/benchmark.h>

#include "odometer/conversions.h"
#include "odometer/travel.h"

namespace {

velmora::ScreenPoint g_cursor;
bool Query(velmora::ScreenPoint& point) {
  point = g_cursor;
  return true;
}
// One screen holds every point; asked only at the moving bench's wrap-around.
bool OnAMonitor(velmora::ScreenPoint) { return true; }

// The cursor moves every tick: the worst case, all three texts new.
void BM_TickMoving(benchmark::State& state) {
  velmora::CursorSamples samples;
  velmora::TravelReadouts readouts;
  std::int32_t distance = 1000000;
  int i = 0;
  for (auto _ : state) {
    g_cursor = {i & 1023, (i * 7) & 767};
    ++i;
    velmora::Tick(samples, distance, &Query, &OnAMonitor, ',', readouts);
    benchmark::DoNotOptimize(readouts.kilometres.data());
  }
}
BENCHMARK(BM_TickMoving);

// The cursor rests: the common case most of the day.
void BM_TickStill(benchmark::State& state) {
  velmora::CursorSamples samples;
  velmora::TravelReadouts readouts;
  std::int32_t distance = 1000000;
  g_cursor = {512, 384};
  for (auto _ : state) {
    velmora::Tick(samples, distance, &Query, &OnAMonitor, ',', readouts);
    benchmark::DoNotOptimize(readouts.coordinates.data());
  }
}
BENCHMARK(BM_TickStill);

void BM_RealText(benchmark::State& state) {
  double value = 0.3499;
  for (auto _ : state) benchmark::DoNotOptimize(velmora::RealText(value, ','));
}
BENCHMARK(BM_RealText);

void BM_NumericValue(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(velmora::NumericValue("  191"));
}
BENCHMARK(BM_NumericValue);

}  // namespace

BENCHMARK_MAIN();
