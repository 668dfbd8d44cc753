// What the run knows of its settings file. See settings_file_state.h.
#include "settings/settings_file_state.h"

#include <algorithm>
#include <limits>

namespace velmora {

std::int32_t TotalAfterLateRead(std::int32_t stored, std::int32_t counted) noexcept {
  // Summed in 64 bits so it cannot overflow, then clamped: stored 2147483000 plus counted 1000
  // gives 2147484000, which becomes 2147483647.
  const std::int64_t total = std::int64_t{stored} + counted;
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(total, std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max()));
}

void CopyFields(const SettingsFields& from, SettingsFields& to) {
  // Both loops number from 1, as the table of keys does.
  for (int index = 1; index <= kCheckCount; ++index) to.SetCheck(index, from.Check(index));
  for (int index = 1; index <= kTextCount; ++index) to.SetText(index, from.Text(index));
}

void SettingsFileState::Loaded(LoadResult result, std::int32_t distance,
                               const SettingsFields& fields) {
  switch (result) {
    // Only a read or in-memory defaults lift the start-values block on saves.
    case LoadResult::kRead:
      source_ = FieldsSource::kSettingsFile;
      storedDistance_ = distance;
      fields_.CopyFrom(fields);
      break;
    case LoadResult::kDefaults:  // no file holds them yet; a save of the total writes them
      source_ = FieldsSource::kSettingsFile;
      // With no stored total, the periodic save becomes due as soon as the count is kept.
      storedDistance_.reset();
      fields_.CopyFrom(fields);
      break;
    // A failed start-up load leaves `source_` at kStartValues, so saves stay blocked.
    case LoadResult::kNotRead:  // nothing changed, neither the fields nor the file
      break;
  }
}

void SettingsFileState::Saved(std::int32_t distance, const SettingsFields& fields) {
  // `source_` is left as it is.
  storedDistance_ = distance;
  fields_.CopyFrom(fields);
}

bool SettingsFileState::PeriodicSaveDue(DialogState dialog, std::int32_t distance) const noexcept {
  // An empty `storedDistance_` never equals `distance`, so the save is then due.
  return fields_.Check(kKeepCountCheck) == 1 && dialog != DialogState::kOpenAfterReset &&
         source_ == FieldsSource::kSettingsFile && storedDistance_ != distance;
}

}  // namespace velmora
