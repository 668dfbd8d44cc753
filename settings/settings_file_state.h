// What the running program knows of its settings file from its own loads: whether the fields
// hold what a load gave them, so that a save may write them over the file.
//
// Only the start-up load can leave the fields with nothing but their start values: a later load
// (the dialog's Storno) that cannot read the file leaves the fields and the total as they were,
// so it neither blocks the saves after it nor lifts a block; one that reads the file does.
#pragma once

#include "settings/settings_file.h"

namespace velmora {

class SettingsFileState {
 public:
  // After every load, with what the load made of the file.
  void Loaded(LoadResult result) noexcept;
  // What every save is told.
  FieldsSource Source() const noexcept { return source_; }

 private:
  FieldsSource source_ = FieldsSource::kStartValues;  // no load has run yet
};

}  // namespace velmora
