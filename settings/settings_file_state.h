// What the running program knows of its settings file from its own loads and saves: whether
// the fields hold what a load gave them, so that a save may write them over the file, the
// fields as the file holds them, so that a save of the total alone keeps them, and the total the
// file last took, so that the periodic save writes only a total that changed.
//
// Only the start-up load can leave the fields with nothing but their start values: a later load
// (the dialog's Storno) that cannot read the file leaves the fields and the total as they were,
// so it neither blocks the saves after it nor lifts a block; one that reads the file does.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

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

// The settings dialog as the periodic save sees it. Open, its fields may hold edits that Ok has
// not confirmed; after "Vynuloavat" the total is one that Ok has not confirmed either, and
// Storno must still bring back the total of the last save.
enum class DialogState { kHidden, kOpen, kOpenAfterReset };

// Every field of `from` into `to`, check boxes and texts.
void CopyFields(const SettingsFields& from, SettingsFields& to);

// A copy of every settings field, numbered as the table of keys numbers them; a number outside
// the table reads and writes the first field.
class FieldValues final : public SettingsFields {
 public:
  int Check(int index) const override { return checks_[Slot(index, kCheckCount)]; }
  void SetCheck(int index, int value) override { checks_[Slot(index, kCheckCount)] = value; }
  std::string Text(int index) const override { return texts_[Slot(index, kTextCount)]; }
  void SetText(int index, const std::string& text) override {
    texts_[Slot(index, kTextCount)] = text;
  }
  void CopyFrom(const SettingsFields& fields) { CopyFields(fields, *this); }

 private:
  static std::size_t Slot(int index, int count) noexcept {
    return index >= 1 && index <= count ? static_cast<std::size_t>(index - 1) : 0;
  }
  std::array<int, kCheckCount> checks_{};
  std::array<std::string, kTextCount> texts_;
};

class SettingsFileState {
 public:
  // After every load, with what it made of the file, the total it left and the fields it filled.
  void Loaded(LoadResult result, std::int32_t distance, const SettingsFields& fields);
  // After every save that wrote the file, with the total and the fields it wrote.
  void Saved(std::int32_t distance, const SettingsFields& fields);
  // After a save that wrote the total with the fields as the file held them (Fields()).
  void SavedTotal(std::int32_t distance) noexcept { storedDistance_ = distance; }
  // What every save is told.
  FieldsSource Source() const noexcept { return source_; }
  // The fields as the file holds them: what the last load that read it or the last save put
  // there. Only their start values before that.
  const SettingsFields& Fields() const noexcept { return fields_; }
  // The total the file took last, by a load that read it or a save; none while no file holds
  // one this run knows of.
  std::optional<std::int32_t> StoredDistance() const noexcept { return storedDistance_; }

  // The periodic save, which writes the total with the fields as the file holds them, is due
  // while the file keeps the count, the fields may be written and `distance` is not the total
  // the file took last (or no file has been read or written yet); the dialog's unconfirmed edits
  // change none of this, but after a reset in the open dialog it waits until Ok or Storno.
  bool PeriodicSaveDue(DialogState dialog, std::int32_t distance) const noexcept;

 private:
  FieldsSource source_ = FieldsSource::kStartValues;  // no load has run yet
  FieldValues fields_;
  std::optional<std::int32_t> storedDistance_;
};

}  // namespace velmora
