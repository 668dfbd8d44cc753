// What the run knows of its settings file: the late first read's total and when the periodic save
// writes.
#include "settings/settings_file_state.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace velmora {
namespace {

// One load or one save that wrote the file, with the total it left or wrote.
struct Event {
  enum { kLoad, kSave } kind;
  LoadResult result;  // loads only
  std::int32_t distance;
};

Event Load(LoadResult result, std::int32_t distance) { return {Event::kLoad, result, distance}; }
Event Save(std::int32_t distance) { return {Event::kSave, LoadResult::kRead, distance}; }

// Whether the periodic save is due after a run's loads and saves, for the fields and total now.
TEST(PeriodicSave, DueForATotalTheFileDoesNotHoldWhileTheDialogIsHidden) {
  const LoadResult kRead = LoadResult::kRead;
  const LoadResult kNotRead = LoadResult::kNotRead;
  const LoadResult kDefaults = LoadResult::kDefaults;
  const struct {
    const char* what;
    std::vector<Event> history;
    int keepCount;
    bool dialogShown;
    std::int32_t distance;
    bool due;
  } cases[] = {
      {"the total read at start, unchanged", {Load(kRead, 100)}, 1, false, 100, false},
      {"the total changed since the start", {Load(kRead, 100)}, 1, false, 150, true},
      {"a reset since the start", {Load(kRead, 100)}, 1, false, 0, true},
      {"the dialog shown", {Load(kRead, 100)}, 1, true, 150, false},
      {"the count not kept", {Load(kRead, 100)}, 0, false, 150, false},
      {"saved since", {Load(kRead, 100), Save(150)}, 1, false, 150, false},
      {"changed after a save", {Load(kRead, 100), Save(150)}, 1, false, 160, true},
      {"the start-up load could not read the file", {Load(kNotRead, 0)}, 1, false, 150, false},
      {"a Storno that could not read the file",
       {Load(kRead, 100), Load(kNotRead, 150)}, 1, false, 150, true},
      {"a Storno that read the file", {Load(kRead, 100), Save(150), Load(kRead, 150)},
       1, false, 150, false},
      {"no file could be made: the defaults", {Load(kDefaults, 0)}, 1, false, 0, true},
      {"the defaults written since", {Load(kDefaults, 0), Save(0)}, 1, false, 0, false},
  };
  for (const auto& c : cases) {
    SettingsFileState state;
    for (const Event& event : c.history) {
      if (event.kind == Event::kLoad) {
        state.Loaded(event.result, event.distance);
      } else {
        state.Saved(event.distance);
      }
    }
    EXPECT_EQ(state.PeriodicSaveDue(c.keepCount, c.dialogShown, c.distance), c.due) << c.what;
  }
}

// A file the start-up could not read, read at last: the travel counted meanwhile goes on top of
// what the file stores, as if the start-up had read it. A file that does not keep the count
// stores 0 and keeps the run's own travel.
TEST(TotalAfterLateRead, TheStoredTotalPlusTheTravelCountedMeanwhile) {
  constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
  const struct {
    std::int32_t stored, counted, total;
  } cases[] = {
      {1000, 300, 1300},
      {1000, 0, 1000},
      {0, 300, 300},
      {kTop - 10, 300, kTop},
      {-50, 300, 250},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TotalAfterLateRead(c.stored, c.counted), c.total) << c.stored << " + " << c.counted;
  }
}

}  // namespace
}  // namespace velmora
