// What the run knows of its settings file. See settings_file_state.h.
#include "settings/settings_file_state.h"

#include <algorithm>
#include <limits>

namespace velmora {

std::int32_t TotalAfterLateRead(std::int32_t stored, std::int32_t counted) noexcept {
  const std::int64_t total = std::int64_t{stored} + counted;
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(total, std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max()));
}

void SettingsFileState::Loaded(LoadResult result, std::int32_t distance) noexcept {
  switch (result) {
    case LoadResult::kRead:
      source_ = FieldsSource::kSettingsFile;
      storedDistance_ = distance;
      break;
    case LoadResult::kDefaults:  // no file holds them yet
      source_ = FieldsSource::kSettingsFile;
      storedDistance_.reset();
      break;
    case LoadResult::kNotRead:  // nothing changed, neither the fields nor the file
      break;
  }
}

void SettingsFileState::Saved(std::int32_t distance) noexcept { storedDistance_ = distance; }

bool SettingsFileState::PeriodicSaveDue(int keepCount, bool dialogShown,
                                        std::int32_t distance) const noexcept {
  return keepCount == 1 && !dialogShown && source_ == FieldsSource::kSettingsFile &&
         storedDistance_ != distance;
}

}  // namespace velmora
