// The settings file "vl.ini": reader, writer and defaults.
//
// How the file is read:
// - A line ends at CR LF, at a lone CR or at a lone LF, so a file saved by an editor with other
//   line ends still reads line by line; a last line without a line end is read too, and a line
//   end at the very end of the file makes no extra empty line. Any other byte, NUL included,
//   is part of the line.
// - Lines are read in blocks and grow in place, so a line of megabytes costs time in
//   proportion to its length; nothing else of the file is held at once. A line longer than
//   kLongestSettingsLine (16 MiB) is not held: it is skipped to its end and the reading goes on,
//   so the settings after it still count (and a later save keeps them).
// - What the lines set is gathered first and given to the fields only once the whole file has
//   been read: a file that cannot be opened, or whose reading fails part-way, changes nothing.
// - What each line sets, and what a key's missing line does, is the table of keys'
//   (settings/settings_keys.h). A value that does not convert leaves its field as it was, and
//   the reading goes on. A missing file that cannot be created reads as the default file.
//
// The code throws no exceptions (the program is built without them): every failure is a
// result, and only running out of memory ends the program.
//
// How the file is written: the whole content goes to "vl.ini.tmp" in the same folder, is
// forced to the disk and only then replaces "vl.ini" in one step. A save that fails at any
// point removes its temporary file and leaves the previous file byte for byte as it was.
// Fields that hold only their start values are never written (the caller says so).
#include "settings/settings_file.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "odometer/conversions.h"
#include "settings/file_commit.h"

namespace velmora {

std::string SettingsLine;

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr const char* kTemporarySuffix = ".tmp";
constexpr char kFolderSeparator = '\\';

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// What the lines of one file set, gathered before any of it reaches the fields.
struct ReadValues {
  std::optional<std::int32_t> distance;
  std::optional<int> checks[kCheckCount];
  std::optional<std::string> texts[kTextCount];
};

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The value after "name=" when `line` starts with the key's name, in any case, and "=".
std::optional<std::string_view> ValueOf(const SettingsKey& key, std::string_view line) {
  const std::size_t length = key.name.size();
  if (line.size() <= length || line[length] != '=') return std::nullopt;
  for (std::size_t i = 0; i < length; ++i) {
    if (LowerAscii(line[i]) != key.name[i]) return std::nullopt;
  }
  return line.substr(length + 1);
}

// False when the value cannot be used: the field is left as it was.
bool ApplyValue(const SettingsKey& key, std::string_view value, ReadValues& values,
                char decimalSeparator) {
  // The arrays hold this program's fields; a test's table of other keys must not reach beyond.
  const int limit = key.kind == KeyKind::kCheck ? kCheckCount : kTextCount;
  if (key.kind != KeyKind::kCount && (key.field < 1 || key.field > limit)) return false;
  switch (key.kind) {
    case KeyKind::kCount:
      if (const auto number = NumericValue(value)) {
        if (const auto whole = RoundToInt32(*number)) {
          values.distance = *whole;
          return true;
        }
      }
      return false;
    case KeyKind::kCheck:
      // Only the first character counts: "nulovat=1x" is ticked, "nulovat=2" changes nothing.
      if (value.empty() || (value[0] != '0' && value[0] != '1')) return false;
      values.checks[key.field - 1] = value[0] - '0';
      return true;
    case KeyKind::kText:
      if (const auto number = NumericValue(value)) {
        values.texts[key.field - 1] = RealText(*number, decimalSeparator);
        return true;
      }
      return false;
  }
  return false;
}

// Gives the line to the key it names, if any (the names differ, so one at most); `set` marks
// that key's row when the line set its field.
void ApplyLine(std::string_view line, SettingsKeys keys, ReadValues& values,
               char decimalSeparator, std::vector<bool>& set) {
  for (std::size_t row = 0; row < keys.size; ++row) {
    if (const auto value = ValueOf(keys.rows[row], line)) {
      if (ApplyValue(keys.rows[row], *value, values, decimalSeparator)) set[row] = true;
      return;
    }
  }
}

// A key added later that no line of the file set takes its default (settings/settings_keys.h).
void ApplyMissingDefaults(SettingsKeys keys, const std::vector<bool>& set, ReadValues& values,
                          char decimalSeparator) {
  for (std::size_t row = 0; row < keys.size; ++row) {
    const SettingsKey& key = keys.rows[row];
    if (!set[row] && key.missing == WhenMissing::kDefault) {
      ApplyValue(key, key.defaultValue, values, decimalSeparator);
    }
  }
}

void Store(const ReadValues& values, SettingsFields& fields, std::int32_t& distance) {
  if (values.distance) distance = *values.distance;
  for (int i = 0; i < kCheckCount; ++i) {
    if (values.checks[i]) fields.SetCheck(i + 1, *values.checks[i]);
  }
  for (int i = 0; i < kTextCount; ++i) {
    if (values.texts[i]) fields.SetText(i + 1, *values.texts[i]);
  }
}

// Reads a file line by line in blocks; see the top of this file for what ends a line.
class LineReader {
 public:
  explicit LineReader(std::FILE* file) : file_(file), buffer_(kBlockSize) {}

  // The next line without its line end into `line`; false at the end of the file and on a
  // read error. A line longer than `longest` is skipped: the next one comes instead.
  bool Next(std::string& line, std::size_t longest) {
    line.clear();
    bool any = false;
    bool tooLong = false;
    for (;;) {
      if (position_ == end_ && !Refill()) return any && !tooLong;
      if (skipLineFeed_) {
        skipLineFeed_ = false;
        if (buffer_[position_] == '\n') {
          ++position_;
          continue;
        }
      }
      any = true;
      const std::size_t start = position_;
      while (position_ < end_ && buffer_[position_] != '\r' && buffer_[position_] != '\n') {
        ++position_;
      }
      if (!tooLong && position_ - start > longest - line.size()) {
        tooLong = true;  // too long to hold: its characters are passed over to its end
        line.clear();
      }
      if (!tooLong) line.append(buffer_.data() + start, position_ - start);
      if (position_ < end_) {
        skipLineFeed_ = buffer_[position_] == '\r';  // a CR LF pair is one line end
        ++position_;
        if (!tooLong) return true;
        tooLong = false;
        any = false;
      }
    }
  }

 private:
  static constexpr std::size_t kBlockSize = 64 * 1024;

  bool Refill() {
    if (file_ == nullptr) return false;
    end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    position_ = 0;
    if (end_ == 0) file_ = nullptr;  // end of file or an error: the reading is over
    return end_ != 0;
  }

  std::FILE* file_;
  std::vector<char> buffer_;
  std::size_t position_ = 0;
  std::size_t end_ = 0;
  bool skipLineFeed_ = false;
};

// Opens the settings file for reading; writes the defaults first when it does not exist
// (`wroteDefaults`). Null when it can be neither opened nor created; `missing` then tells
// whether the file does not exist. A file that exists but cannot be opened (locked, no right
// to read) is never overwritten.
File OpenForReading(const std::string& folder, bool& missing, bool& wroteDefaults) {
  const std::string path = folder + kSettingsFileName;
  errno = 0;
  File file(std::fopen(path.c_str(), "rb"));
  if (!file && errno == ENOENT) {
    wroteDefaults = WriteDefaultSettings(folder);
    errno = 0;
    file.reset(std::fopen(path.c_str(), "rb"));
  }
  missing = !file && errno == ENOENT;
  return file;
}

// What the default file sets, read through the key table as a file would be.
ReadValues DefaultValues(char decimalSeparator) {
  ReadValues values;
  std::vector<bool> set(kProgramKeys.size);
  for (const SettingsKey& key : kProgramKeys) {
    SettingsLine.assign(key.name).append("=").append(key.defaultValue);
    ApplyLine(SettingsLine, kProgramKeys, values, decimalSeparator, set);
  }
  return values;
}

// The value a key's line is written with.
std::string WrittenValue(const SettingsKey& key, const SettingsFields& fields,
                         std::int32_t distance) {
  switch (key.kind) {
    case KeyKind::kCount:  // a count that is not kept is stored as 0
      return fields.Check(key.field) == 1 ? IntegerText(distance) : "0";
    case KeyKind::kCheck:  // only ticked is 1, so that the line always reads back
      return fields.Check(key.field) == 1 ? "1" : "0";
    case KeyKind::kText:
      return fields.Text(key.field);
  }
  return {};
}

// Writes `content` as the settings file the safe way (see the top of this file).
bool ReplaceSettingsFile(const std::string& folder, const std::string& content) {
  const std::string target = folder + kSettingsFileName;
  const std::string temporary = target + kTemporarySuffix;
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) return false;  // e.g. the folder is missing or read-only
  bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
  written = written && FlushToDisk(file);
  written = std::fclose(file) == 0 && written;
  if (written && MoveFileOver(temporary, target)) return true;
  std::remove(temporary.c_str());
  return false;
}

}  // namespace

LoadResult ReadSettingsFile(std::FILE* file, SettingsFields& fields, std::int32_t& distance,
                            char decimalSeparator, SettingsKeys keys) {
  ReadValues values;
  std::vector<bool> set(keys.size);
  LineReader reader(file);
  std::string line;
  while (reader.Next(line, kLongestSettingsLine)) {
    SettingsLine.swap(line);
    ApplyLine(SettingsLine, keys, values, decimalSeparator, set);
  }
  if (std::ferror(file) != 0) return LoadResult::kNotRead;
  ApplyMissingDefaults(keys, set, values, decimalSeparator);
  Store(values, fields, distance);
  return LoadResult::kRead;
}

std::string DefaultSettingsContent(SettingsKeys keys) {
  std::string content;
  for (const SettingsKey& key : keys) {
    content.append(key.name).append("=").append(key.defaultValue).append(kLineEnd);
  }
  return content;
}

std::string SettingsContent(const SettingsFields& fields, std::int32_t distance,
                            SettingsKeys keys) {
  std::string content;
  for (const SettingsKey& key : keys) {
    content.append(key.name).append("=").append(WrittenValue(key, fields, distance));
    content.append(kLineEnd);
  }
  return content;
}

LoadResult LoadSettings(const std::string& folder, SettingsFields& fields,
                        std::int32_t& distance, char decimalSeparator, bool* wroteDefaults) {
  bool missing = false;
  bool wrote = false;
  const File file = OpenForReading(folder, missing, wrote);
  if (wroteDefaults != nullptr) *wroteDefaults = wrote;
  if (!file) {
    if (!missing) return LoadResult::kNotRead;
    // No file and none could be made (a read-only folder): the fields take the defaults, read
    // as if from the default file, and a later save writes them once the folder allows it.
    Store(DefaultValues(decimalSeparator), fields, distance);
    return LoadResult::kDefaults;
  }
  return ReadSettingsFile(file.get(), fields, distance, decimalSeparator);
}

void SetDefaultFields(SettingsFields& fields, char decimalSeparator) {
  std::int32_t noDistance = 0;  // the total is the panel's own, never a field
  Store(DefaultValues(decimalSeparator), fields, noDistance);
}

std::string SettingsFolderFrom(const std::string& windowsDirectory) {
  // The system hands the directory in a NUL-filled buffer: it ends at the first NUL.
  std::string folder = windowsDirectory.substr(0, windowsDirectory.find('\0'));
  if (folder.empty() || folder.back() != kFolderSeparator) folder += kFolderSeparator;
  return folder;
}

bool WriteDefaultSettings(const std::string& folder) {
  return ReplaceSettingsFile(folder, DefaultSettingsContent());
}

bool SaveSettings(const std::string& folder, const SettingsFields& fields, std::int32_t distance,
                  FieldsSource source) {
  if (source == FieldsSource::kStartValues) return false;
  return ReplaceSettingsFile(folder, SettingsContent(fields, distance));
}

}  // namespace velmora
