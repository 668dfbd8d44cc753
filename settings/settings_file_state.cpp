#include "settings/settings_file_state.h"

namespace velmora {

void SettingsFileState::Loaded(LoadResult result) noexcept {
  if (result != LoadResult::kNotRead) source_ = FieldsSource::kSettingsFile;
}

}  // namespace velmora
