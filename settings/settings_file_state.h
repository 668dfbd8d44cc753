// What the running program knows of its settings file from its own loads and saves: whether
// the fields hold what a load gave them, so that a save may write them over the file, and the
// total the file last took, so that the periodic save writes only a total that changed.
//
// Only the start-up load can leave the fields with nothing but their start values: a later load
// (the dialog's Storno) that cannot read the file leaves the fields and the total as they were,
// so it neither blocks the saves after it nor lifts a block; one that reads the file does.
#pragma once

#include <cstdint>
#include <optional>

#include "settings/settings_file.h"

namespace velmora {

// The total once a file that the start-up load could not read has been read at last: the run
// goes on as if the start-up had read it, so the travel counted meanwhile is added to the
// stored total (0 when the file holds none, or none the reader takes, and 0 when the file does
// not keep the count: nothing the user did asked for a reset); at the top of the 32-bit range
// it stops.
std::int32_t TotalAfterLateRead(std::int32_t stored, std::int32_t counted) noexcept;

// That first read applied to the one keeper of the total (Form1): the stored total goes on top
// of the total as it stands when it is applied, once the keeper has counted the travel a
// sleeping tick had not seen yet; not on top of a figure taken before the file was read, which
// would drop the move made between the two.
template <typename TotalKeeper>
void ApplyLateRead(TotalKeeper& keeper, std::int32_t stored) {
  keeper.ChangeTotal([stored](std::int32_t now) { return TotalAfterLateRead(stored, now); });
}

class SettingsFileState {
 public:
  // After every load, with what it made of the file and the total it left.
  void Loaded(LoadResult result, std::int32_t distance) noexcept;
  // After every save that wrote the file, with the total it wrote.
  void Saved(std::int32_t distance) noexcept;
  // What every save is told.
  FieldsSource Source() const noexcept { return source_; }

  // The periodic save is due while the count is kept (`keepCount` 1) and the dialog is hidden
  // (shown, it holds edits not yet confirmed, and Storno must still bring back the last saved
  // total), when the fields may be written and `distance` is not the total the file took last
  // (or no file has been read or written yet).
  bool PeriodicSaveDue(int keepCount, bool dialogShown, std::int32_t distance) const noexcept;

 private:
  FieldsSource source_ = FieldsSource::kStartValues;  // no load has run yet
  std::optional<std::int32_t> storedDistance_;
};

}  // namespace velmora
