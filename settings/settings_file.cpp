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
// - Every other failing step is skipped and the rest goes on: a value that does not convert
//   leaves its field as it was. A missing file that cannot be created reads as the default
//   file.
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

constexpr std::string_view kValueKey = "value=";
constexpr std::string_view kKeepCountKey = "nulovat=";
constexpr std::string_view kStartHiddenKey = "taskbar=";
constexpr std::string_view kColourKeys[] = {"bbr=", "bbg=", "bbb=", "btr=", "btg=", "btb="};

constexpr std::string_view kDefaultLines[] = {
    "value=0", "nulovat=1", "taskbar=1", "bbr=0", "bbg=191", "bbb=0", "btr=120", "btg=50", "btb=0",
};

// What a line that starts with a row's prefix sets.
enum class Effect { kDistance, kCheck1, kCheck2, kText };

struct KeyRow {
  std::string_view prefix;  // lower case; its length is the number of characters compared
  Effect effect;
  int argument;  // the check box state, or the text index
};

// Tested in this order against every line; every matching row takes effect.
constexpr KeyRow kKeyTable[] = {
    {"value=", Effect::kDistance, 0},
    {"nulovat=0", Effect::kCheck1, 0},
    {"nulovat=1", Effect::kCheck1, 1},
    {"taskbar=0", Effect::kCheck2, 0},
    {"taskbar=1", Effect::kCheck2, 1},
    {"bbr=", Effect::kText, 1},
    {"bbg=", Effect::kText, 2},
    {"bbb=", Effect::kText, 3},
    {"btr=", Effect::kText, 4},
    {"btg=", Effect::kText, 5},
    {"btb=", Effect::kText, 6},
};

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// True when the first prefix.size() characters of `line`, in lower case, are `prefix`.
bool StartsWithKey(std::string_view line, std::string_view prefix) {
  if (line.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (LowerAscii(line[i]) != prefix[i]) return false;
  }
  return true;
}

// What the lines of one file set, gathered before any of it reaches the fields.
struct ReadValues {
  std::optional<std::int32_t> distance;
  std::optional<int> check1;
  std::optional<int> check2;
  std::optional<std::string> texts[6];  // Text1 .. Text6
};

void ApplyRow(const KeyRow& row, std::string_view rest, ReadValues& values,
              char decimalSeparator) {
  switch (row.effect) {
    case Effect::kDistance:
      if (const auto value = NumericValue(rest)) {
        if (const auto whole = RoundToInt32(*value)) values.distance = *whole;
      }
      break;
    case Effect::kCheck1:
      values.check1 = row.argument;
      break;
    case Effect::kCheck2:
      values.check2 = row.argument;
      break;
    case Effect::kText:
      if (const auto value = NumericValue(rest)) {
        values.texts[row.argument - 1] = RealText(*value, decimalSeparator);
      }
      break;
  }
}

void ApplyLine(std::string_view line, ReadValues& values, char decimalSeparator) {
  for (const KeyRow& row : kKeyTable) {
    if (StartsWithKey(line, row.prefix)) {
      ApplyRow(row, line.substr(row.prefix.size()), values, decimalSeparator);
    }
  }
}

void Store(const ReadValues& values, SettingsFields& fields, std::int32_t& distance) {
  if (values.distance) distance = *values.distance;
  if (values.check1) fields.SetCheck1(*values.check1);
  if (values.check2) fields.SetCheck2(*values.check2);
  for (int i = 0; i < 6; ++i) {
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
  for (const std::string_view defaultLine : kDefaultLines) {
    SettingsLine.assign(defaultLine);
    ApplyLine(SettingsLine, values, decimalSeparator);
  }
  return values;
}

// The colour texts of the default file, for painting them without touching the real fields.
class DefaultColourFields final : public SettingsFields {
 public:
  explicit DefaultColourFields(const ReadValues& values) : values_(values) {}
  int Check1() const override { return 0; }
  void SetCheck1(int) override {}
  int Check2() const override { return 0; }
  void SetCheck2(int) override {}
  std::string Text(int index) const override { return values_.texts[index - 1].value_or(""); }
  void SetText(int, const std::string&) override {}

 private:
  const ReadValues& values_;
};

std::string JoinLines(const std::string_view* lines, std::size_t count) {
  std::string content;
  for (std::size_t i = 0; i < count; ++i) {
    content += lines[i];
    content += kLineEnd;
  }
  return content;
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
                            char decimalSeparator) {
  ReadValues values;
  LineReader reader(file);
  std::string line;
  while (reader.Next(line, kLongestSettingsLine)) {
    SettingsLine.swap(line);
    ApplyLine(SettingsLine, values, decimalSeparator);
  }
  if (std::ferror(file) != 0) return LoadResult::kNotRead;
  Store(values, fields, distance);
  return LoadResult::kRead;
}

namespace {

// LoadSettings without the painting.
LoadResult ReadSettings(const std::string& folder, SettingsFields& fields,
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

}  // namespace

void ApplyDefaultColours(ColourTargets& colours, char decimalSeparator) {
  const ReadValues values = DefaultValues(decimalSeparator);
  ApplyColours(DefaultColourFields(values), colours, ComponentOverflow::kStop);
}

std::string SettingsFolderFrom(const std::string& windowsDirectory) {
  // The system hands the directory in a NUL-filled buffer: it ends at the first NUL.
  std::string folder = windowsDirectory.substr(0, windowsDirectory.find('\0'));
  if (folder.empty() || folder.back() != kFolderSeparator) folder += kFolderSeparator;
  return folder;
}

bool WriteDefaultSettings(const std::string& folder) {
  return ReplaceSettingsFile(folder, JoinLines(kDefaultLines, std::size(kDefaultLines)));
}

LoadResult LoadSettings(const std::string& folder, SettingsFields& fields,
                        std::int32_t& distance, ColourTargets& colours, char decimalSeparator,
                        bool* wroteDefaults) {
  const LoadResult result =
      ReadSettings(folder, fields, distance, decimalSeparator, wroteDefaults);
  ApplyColours(fields, colours, ComponentOverflow::kStop);
  return result;
}

bool SaveSettings(const std::string& folder, const SettingsFields& fields, std::int32_t distance,
                  FieldsSource source) {
  if (source == FieldsSource::kStartValues) return false;
  // Anything but a ticked "keep the count" is written as not kept, so the file always has its
  // nine lines; a count that is not kept is stored as 0.
  const bool keepCount = fields.Check1() == 1;
  const std::string value = std::string(kValueKey) + (keepCount ? IntegerText(distance) : "0");
  const std::string keep = std::string(kKeepCountKey) + (keepCount ? "1" : "0");
  const std::string hidden = std::string(kStartHiddenKey) + IntegerText(fields.Check2());
  std::string colours[std::size(kColourKeys)];
  for (std::size_t i = 0; i < std::size(kColourKeys); ++i) {
    colours[i] = std::string(kColourKeys[i]) + fields.Text(static_cast<int>(i) + 1);
  }
  const std::string_view lines[] = {value,      keep,       hidden,     colours[0], colours[1],
                                    colours[2], colours[3], colours[4], colours[5]};
  return ReplaceSettingsFile(folder, JoinLines(lines, std::size(lines)));
}

}  // namespace velmora
