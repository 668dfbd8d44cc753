// What the run knows of its settings file: the late first read's total, when the periodic save
// writes and the fields it writes.
#include "settings/settings_file_state.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/settings_doubles.h"

namespace velmora {
namespace {

// One load, or one save that wrote the file, with the total it left or wrote and the fields it
// filled or wrote: "keep the count" as given, the colour texts named after the event.
struct Event {
  enum { kLoad, kSave, kSaveTotal } kind;
  LoadResult result;  // loads only
  std::int32_t distance;
  testing::PlainFields fields;
};

testing::PlainFields Fields(int keepCount, const std::string& colour) {
  return testing::PlainFields({keepCount, 1}, {colour, colour, colour, colour, colour, colour});
}
Event Load(LoadResult result, std::int32_t distance, int keepCount, const char* colour = "1") {
  return {Event::kLoad, result, distance, Fields(keepCount, colour)};
}
Event Save(std::int32_t distance, int keepCount, const char* colour = "1") {
  return {Event::kSave, LoadResult::kRead, distance, Fields(keepCount, colour)};
}
// The periodic save's: the total alone, with the fields as the file holds them.
Event SaveTotal(std::int32_t distance) { return {Event::kSaveTotal, LoadResult::kRead, distance, {}}; }

SettingsFileState After(const std::vector<Event>& history) {
  SettingsFileState state;
  for (const Event& event : history) {
    switch (event.kind) {
      case Event::kLoad: state.Loaded(event.result, event.distance, event.fields); break;
      case Event::kSave: state.Saved(event.distance, event.fields); break;
      case Event::kSaveTotal: state.SavedTotal(event.distance); break;
    }
  }
  return state;
}

// Whether the periodic save is due after a run's loads and saves, for the dialog and the total
// now. "Keep the count" is the file's, as the last load that read it or the last save left it:
// a box ticked or unticked in the open dialog counts only once Ok has written it.
TEST(PeriodicSave, DueForATotalTheFileDoesNotHoldWhileTheFileKeepsTheCount) {
  const LoadResult kRead = LoadResult::kRead;
  const LoadResult kNotRead = LoadResult::kNotRead;
  const LoadResult kDefaults = LoadResult::kDefaults;
  const DialogState kHidden = DialogState::kHidden;
  const DialogState kOpen = DialogState::kOpen;
  const DialogState kAfterReset = DialogState::kOpenAfterReset;
  const struct {
    const char* what;
    std::vector<Event> history;
    DialogState dialog;
    std::int32_t distance;
    bool due;
  } cases[] = {
      {"the total read at start, unchanged", {Load(kRead, 100, 1)}, kHidden, 100, false},
      {"the total changed since the start", {Load(kRead, 100, 1)}, kHidden, 150, true},
      {"a reset since the start, the dialog closed", {Load(kRead, 100, 1)}, kHidden, 0, true},
      {"the dialog open, the total changed", {Load(kRead, 100, 1)}, kOpen, 150, true},
      {"the dialog open, the total unchanged", {Load(kRead, 100, 1)}, kOpen, 100, false},
      {"a reset in the open dialog", {Load(kRead, 100, 1)}, kAfterReset, 0, false},
      {"travel after a reset in the open dialog", {Load(kRead, 100, 1)}, kAfterReset, 40, false},
      {"the file does not keep the count", {Load(kRead, 100, 0)}, kHidden, 150, false},
      {"the file does not keep the count, the dialog open", {Load(kRead, 100, 0)}, kOpen, 150,
       false},
      {"Ok unticked the count", {Load(kRead, 100, 1), Save(150, 0)}, kHidden, 160, false},
      {"Ok ticked the count", {Load(kRead, 100, 0), Save(150, 1)}, kHidden, 160, true},
      {"saved since", {Load(kRead, 100, 1), Save(150, 1)}, kHidden, 150, false},
      {"changed after a save", {Load(kRead, 100, 1), Save(150, 1)}, kHidden, 160, true},
      {"the total saved alone, the dialog open", {Load(kRead, 100, 1), SaveTotal(150)}, kOpen, 150,
       false},
      {"changed after the total was saved alone", {Load(kRead, 100, 1), SaveTotal(150)}, kOpen,
       160, true},
      {"the start-up load could not read the file", {Load(kNotRead, 0, 1)}, kHidden, 150, false},
      {"a Storno that could not read the file keeps the file's count",
       {Load(kRead, 100, 1), Load(kNotRead, 150, 0)}, kHidden, 150, true},
      {"a Storno that read the file",
       {Load(kRead, 100, 1), Save(150, 1), Load(kRead, 150, 1)}, kHidden, 150, false},
      {"no file could be made: the defaults", {Load(kDefaults, 0, 1)}, kHidden, 0, true},
      {"the defaults written since", {Load(kDefaults, 0, 1), Save(0, 1)}, kHidden, 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(After(c.history).PeriodicSaveDue(c.dialog, c.distance), c.due) << c.what;
  }
}

// The fields a save of the total alone writes: those of the last load that read the file or of
// the last save, never those of a load that could not read it, nor the dialog's since.
TEST(PeriodicSave, WritesTheFieldsAsTheFileHoldsThem) {
  const LoadResult kRead = LoadResult::kRead;
  const LoadResult kNotRead = LoadResult::kNotRead;
  const LoadResult kDefaults = LoadResult::kDefaults;
  const auto describe = [](const SettingsFields& fields) {
    std::string text = std::to_string(fields.Check(1)) + std::to_string(fields.Check(2));
    for (int index = 1; index <= kTextCount; ++index) text += "|" + fields.Text(index);
    return text;
  };
  const struct {
    const char* what;
    std::vector<Event> history;
    std::string fields;
  } cases[] = {
      {"the start-up's load", {Load(kRead, 100, 1, "7")}, "11|7|7|7|7|7|7"},
      {"Ok's save", {Load(kRead, 100, 1, "7"), Save(150, 0, "8")}, "01|8|8|8|8|8|8"},
      {"a load that could not read the file",
       {Load(kRead, 100, 1, "7"), Load(kNotRead, 100, 0, "9")}, "11|7|7|7|7|7|7"},
      {"a save of the total alone", {Load(kRead, 100, 1, "7"), SaveTotal(150)}, "11|7|7|7|7|7|7"},
      {"a Storno that read the file",
       {Load(kRead, 100, 1, "7"), Save(150, 0, "8"), Load(kRead, 150, 1, "5")}, "11|5|5|5|5|5|5"},
      {"the defaults, no file made", {Load(kDefaults, 0, 1, "6")}, "11|6|6|6|6|6|6"},
      {"no load has read the file", {Load(kNotRead, 0, 1, "9")}, "00||||||"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(describe(After(c.history).Fields()), c.fields) << c.what;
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
