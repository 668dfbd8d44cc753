// The keys of the settings file "vl.ini", one row each: what a line sets, which field holds it
// while the program runs, and its default. The reader, the writer and the default file all
// follow this table; the writer writes the keys in its order, one line each, and the default
// file is every row's name=default. tests/fixtures/default_vl.ini holds the default file's
// bytes for the tests and the scripts.
//
// How a line is read: its first characters, in any case, must be a row's name and "=".
// - kCount: the rest is a number, rounded to a whole pixel (halves to even); out of the signed
//   32-bit range it changes nothing. Written as the total while its check box is ticked, else 0.
// - kCheck: only the first character after "=" counts, "0" or "1"; anything else changes nothing
//   ("nulovat=1x" sets 1). Written as 1 when ticked, else 0.
// - kText: the rest as a normalised number in the user's decimal separator ("12a" reads 12).
//   Written back as the user typed it.
// A line that is no row's is passed over; when a key comes twice, the later line that could be
// used wins.
//
// A key added later gets its row where the writer should put it and kDefault as `missing`:
// - a file written before it existed lacks the line, and reads as if it held the default line
//   (so does a file whose line for it cannot be used, such as "foo=x");
// - an older program reading a newer file passes the line over like any unknown line;
// - an older program's save writes only the keys it knows, so the line is gone, and the next
//   start of a newer program reads the default again. The user's other settings are kept.
// The first keys keep `kKeep`: a line they lack leaves its field as it was, as it always did.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string_view>

namespace velmora {

enum class KeyKind { kCount, kCheck, kText };

// What a file that lacks the key's line does to its field.
enum class WhenMissing {
  kKeep,     // leaves it as it was
  kDefault,  // sets the default, as for a key added after files without it were written
};

struct SettingsKey {
  std::string_view name;  // lower case, without the "="
  KeyKind kind;
  // The check box (kCheck) or the colour text (kText), numbered from 1; for kCount, the check
  // box that says whether the total is kept.
  int field;
  std::string_view defaultValue;
  WhenMissing missing;
};

// The check boxes, by their number.
inline constexpr int kKeepCountCheck = 1;    // the count carries over to the next run
inline constexpr int kStartHiddenCheck = 2;  // the program starts with its panel hidden

// The table, in the writer's order. The colour texts: 1 to 3 background red, green, blue; 4 to 6
// text red, green, blue.
inline constexpr SettingsKey kSettingsKeys[] = {
    {"value", KeyKind::kCount, kKeepCountCheck, "0", WhenMissing::kKeep},
    {"nulovat", KeyKind::kCheck, kKeepCountCheck, "1", WhenMissing::kKeep},
    {"taskbar", KeyKind::kCheck, kStartHiddenCheck, "1", WhenMissing::kKeep},
    {"bbr", KeyKind::kText, 1, "0", WhenMissing::kKeep},
    {"bbg", KeyKind::kText, 2, "191", WhenMissing::kKeep},
    {"bbb", KeyKind::kText, 3, "0", WhenMissing::kKeep},
    {"btr", KeyKind::kText, 4, "120", WhenMissing::kKeep},
    {"btg", KeyKind::kText, 5, "50", WhenMissing::kKeep},
    {"btb", KeyKind::kText, 6, "0", WhenMissing::kKeep},
};

// A table of keys as the reader and the writer take it: the program's, or in the tests that of
// a program with other keys.
struct SettingsKeys {
  const SettingsKey* rows;
  std::size_t size;
  constexpr const SettingsKey* begin() const { return rows; }
  constexpr const SettingsKey* end() const { return rows + size; }
};

inline constexpr SettingsKeys kProgramKeys = {kSettingsKeys, std::size(kSettingsKeys)};

constexpr int FieldCount(KeyKind kind) {
  int count = 0;
  for (const SettingsKey& key : kSettingsKeys) {
    if (key.kind == kind && key.field > count) count = key.field;
  }
  return count;
}

inline constexpr int kCheckCount = FieldCount(KeyKind::kCheck);
inline constexpr int kTextCount = FieldCount(KeyKind::kText);

namespace settings_keys_detail {

constexpr bool IsLowerName(std::string_view name) {
  if (name.empty()) return false;
  for (const char c : name) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

// Every name lower case and used once; one count, kept by a check box; the check boxes and the
// texts each numbered 1, 2, ... without a gap, one key each; a check box's default 0 or 1.
constexpr bool WellFormed() {
  for (std::size_t i = 0; i < std::size(kSettingsKeys); ++i) {
    const SettingsKey& key = kSettingsKeys[i];
    if (!IsLowerName(key.name) || key.field < 1) return false;
    if (key.kind == KeyKind::kCount && key.field > kCheckCount) return false;
    if (key.kind == KeyKind::kCheck && key.defaultValue != "0" && key.defaultValue != "1") {
      return false;
    }
    for (std::size_t j = i + 1; j < std::size(kSettingsKeys); ++j) {
      const SettingsKey& other = kSettingsKeys[j];
      if (key.name == other.name) return false;
      if (key.kind != KeyKind::kCount && key.kind == other.kind && key.field == other.field) {
        return false;
      }
    }
  }
  int counts = 0;
  for (const SettingsKey& key : kSettingsKeys) counts += key.kind == KeyKind::kCount ? 1 : 0;
  if (counts != 1) return false;
  for (const KeyKind kind : {KeyKind::kCheck, KeyKind::kText}) {
    for (int field = 1; field <= FieldCount(kind); ++field) {
      bool found = false;
      for (const SettingsKey& key : kSettingsKeys) {
        found = found || (key.kind == kind && key.field == field);
      }
      if (!found) return false;
    }
  }
  return true;
}

}  // namespace settings_keys_detail

static_assert(settings_keys_detail::WellFormed(),
              "settings keys: lower-case names used once, one count, fields numbered from 1 "
              "without gaps");

}  // namespace velmora
