#include "settings/settings_file_state.h"

namespace velmora {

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
