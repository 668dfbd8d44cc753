// The settings file: the default file, reading every key, the safe save, and a key added later.
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "settings/settings_file_state.h"
#include "tests/support/settings_doubles.h"
#include "tests/support/temp_folder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::PlainFields;
using testing::ReadBytes;
using testing::RecordingTargets;
using testing::TempFolder;

// What a save is told after a load that read the file.
constexpr FieldsSource kFromFile = FieldsSource::kSettingsFile;

// The default file's bytes, as the scripts also take them.
const std::string kDefaultFile = ReadBytes(VELMORA_SOURCE_DIR "/tests/fixtures/default_vl.ini");

std::size_t LineCount(const std::string& file) {
  return static_cast<std::size_t>(std::count(file.begin(), file.end(), '\n'));
}

// A fresh folder of its own for every test, removed afterwards.
class SettingsFileTest : public ::testing::Test {
 protected:

  // A folder as the program passes it: ending in its separator.
  static std::string Folder(const fs::path& path) {
    return path.string() + static_cast<char>(fs::path::preferred_separator);
  }
  fs::path File() const { return root_ / kSettingsFileName; }
  fs::path Temporary() const { return root_ / "vl.ini.tmp"; }

  std::string ReadFile() const { return ReadBytes(File()); }
  void WriteFile(const std::string& content) const {
    std::ofstream(File(), std::ios::binary) << content;
  }

  // A load, then the colours painted from the fields as the panel paints them after a load that
  // filled them (Form1::ApplySettings).
  LoadResult Load(char decimalSeparator = '.') {
    const LoadResult result = LoadSettings(folder_, fields_, distance_, decimalSeparator);
    ApplyColours(fields_, colours_, ComponentOverflow::kStop);
    return result;
  }

  TempFolder temp_{"velmora-settings-"};
  fs::path root_ = temp_.path();
  std::string folder_ = Folder(root_);
  PlainFields fields_;
  std::int32_t distance_ = 0;
  RecordingTargets colours_;
};

TEST(SettingsFolderFrom, EndsInExactlyOneBackslash) {
  const struct { std::string directory, folder; } cases[] = {
      {"C:\\WINDOWS", "C:\\WINDOWS\\"},
      {"C:\\WINDOWS\\", "C:\\WINDOWS\\"},
      {"C:\\", "C:\\"},
      {std::string("C:\\WINNT\0\0\0", 11), "C:\\WINNT\\"},  // the rest of the system's buffer
      {"", "\\"},
  };
  for (const auto& c : cases) EXPECT_EQ(SettingsFolderFrom(c.directory), c.folder) << c.folder;
}

TEST_F(SettingsFileTest, NoFileWritesTheDefaultsThenReadsThem) {
  fields_ = PlainFields{{0, 0}, {"1", "2", "3", "4", "5", "6"}};
  distance_ = 99;
  Load();

  EXPECT_EQ(ReadFile(), kDefaultFile);
  EXPECT_FALSE(fs::exists(Temporary()));
  EXPECT_EQ(distance_, 0);
  EXPECT_EQ(fields_.Check(kKeepCountCheck), 1);
  EXPECT_EQ(fields_.Check(kStartHiddenCheck), 1);
  EXPECT_EQ(fields_.texts, (std::array<std::string, 6>{"0", "191", "0", "120", "50", "0"}));
  EXPECT_EQ(SettingsLine, "btb=0");
  ASSERT_EQ(colours_.painted.size(), 7u);
  EXPECT_EQ(colours_.painted[0].second, 0x0000BF00u);
  EXPECT_EQ(colours_.painted[6].second, 0x00003278u);
}

// Only the load that wrote the default file says so (the program's first run shows its balloon
// then): not a later one, not one in a folder where no file could be made, not one that could
// not read the file there.
TEST_F(SettingsFileTest, OnlyTheLoadThatWritesTheDefaultFileSaysSo) {
  // The answer starts as the opposite of the one expected: the load must set it either way.
  auto wrote = [this](const std::string& folder, bool expected) {
    bool wroteDefaults = !expected;
    LoadSettings(folder, fields_, distance_, '.', &wroteDefaults);
    return wroteDefaults;
  };
  EXPECT_TRUE(wrote(folder_, true));
  EXPECT_EQ(ReadFile(), kDefaultFile);
  EXPECT_FALSE(wrote(folder_, false));
  EXPECT_FALSE(wrote(Folder(root_ / "missing"), false));
  const fs::path unreadable = root_ / "unreadable";
  fs::create_directories(unreadable / kSettingsFileName);
  EXPECT_FALSE(wrote(Folder(unreadable), false));
}

TEST_F(SettingsFileTest, WriteDefaultSettingsReplacesAnyFile) {
  WriteFile("value=5\r\n");
  EXPECT_TRUE(WriteDefaultSettings(folder_));
  EXPECT_EQ(ReadFile(), kDefaultFile);
}

TEST_F(SettingsFileTest, SavedLinesInTheirOrder) {
  const struct { int check1, check2; std::int32_t distance; const char* file; } cases[] = {
      {1, 1, 57, "value=57\r\nnulovat=1\r\ntaskbar=1\r\n"},
      {0, 0, 57, "value=0\r\nnulovat=0\r\ntaskbar=0\r\n"},  // not carried over: always 0
      {1, 0, -5, "value=-5\r\nnulovat=1\r\ntaskbar=0\r\n"},
      {1, 0, std::numeric_limits<std::int32_t>::min(),
       "value=-2147483648\r\nnulovat=1\r\ntaskbar=0\r\n"},
  };
  // The colour texts go out as typed: not normalised, backslashes not doubled.
  const char* colours = "bbr=12a\r\nbbg=\r\nbbb= 7\r\nbtr=a\\b\r\nbtg=12,5\r\nbtb=255\r\n";
  for (const auto& c : cases) {
    fields_ = PlainFields{{c.check1, c.check2}, {"12a", "", " 7", "a\\b", "12,5", "255"}};
    ASSERT_TRUE(SaveSettings(folder_, fields_, c.distance, kFromFile));
    // The first keys, the colours last, and a line for every key: whatever keys come between.
    const std::string file = ReadFile();
    EXPECT_EQ(file.substr(0, std::strlen(c.file)), c.file);
    EXPECT_EQ(file.substr(file.size() - std::min(file.size(), std::strlen(colours))), colours);
    EXPECT_EQ(LineCount(file), LineCount(kDefaultFile));
    EXPECT_FALSE(fs::exists(Temporary()));
  }
}

TEST_F(SettingsFileTest, SaveThenLoadRoundTrips) {
  const struct { int check1, check2; std::int32_t distance, loaded; } cases[] = {
      {1, 0, 123456, 123456},
      {1, 1, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()},
      {1, 0, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min()},
      {0, 1, 123456, 0},  // the count not carried over: the next run starts from 0
  };
  for (const auto& c : cases) {
    const PlainFields saved{{c.check1, c.check2}, {"1", "22", "255", "250", "0", "99"}};
    ASSERT_TRUE(SaveSettings(folder_, saved, c.distance, kFromFile));
    PlainFields loaded{{7, 7}, {"x", "x", "x", "x", "x", "x"}};
    std::int32_t distance = -1;
    LoadSettings(folder_, loaded, distance, '.');
    EXPECT_EQ(distance, c.loaded);
    EXPECT_EQ(loaded.checks, saved.checks);
    EXPECT_EQ(loaded.texts, saved.texts);
  }
}

// What the fields hold after reading a file, as one line: distance, the check boxes of the
// first keys ("nulovat", "taskbar") and the colour texts. Every case starts from the same
// fields, so a field a line must not touch shows its start value ("d=5", "7", "?").
std::string Describe(std::int32_t distance, const PlainFields& fields) {
  std::ostringstream out;
  out << "d=" << distance << " c=" << fields.Check(kKeepCountCheck)
      << fields.Check(kStartHiddenCheck) << " t=";
  for (const auto& text : fields.texts) out << text << "|";
  return out.str();
}

TEST_F(SettingsFileTest, ReadsEveryMatchingLine) {
  const std::string nul(1, '\0');
  const struct { std::string file, fields; } cases[] = {
      {"", "d=5 c=77 t=?|?|?|?|?|?|"},
      {"BBR=10\r\nValue=3\r\nNULOVAT=0\r\nTaskBar=1\r\n", "d=3 c=01 t=10|?|?|?|?|?|"},
      {"bbr=12a\r\nbbg=\r\nbbb= 7\r\nbtr=abc\r\nbtg=-3\r\nbtb=1e20", "d=5 c=77 t=12|0|7|0|-3|1E+20|"},
      {"bbr=1\r\nbbr=2\r\nvalue=1\r\nvalue=2\r\n", "d=2 c=77 t=2|?|?|?|?|?|"},  // later wins
      {"nulovat=1\r\nnulovat=0\r\ntaskbar=0\r\ntaskbar=1", "d=5 c=01 t=?|?|?|?|?|?|"},
      {"nulovat=1x\r\ntaskbar=0 yes\r\n", "d=5 c=10 t=?|?|?|?|?|?|"},  // one character counts
      {"nulovat=2\r\ntaskbar=\r\nnulovat 1\r\n", "d=5 c=77 t=?|?|?|?|?|?|"},  // do nothing
      {" bbr=1\r\nbbrx=1\r\nbb=1\r\n[settings]\r\n=\r\nbbr", "d=5 c=77 t=?|?|?|?|?|?|"},
      // value: half to even, signed 32 bits; beyond that or beyond a double: unchanged.
      {"value=12.5", "d=12 c=77 t=?|?|?|?|?|?|"},
      {"value=13.5", "d=14 c=77 t=?|?|?|?|?|?|"},
      {"value= -7", "d=-7 c=77 t=?|?|?|?|?|?|"},
      {"value=1e3x", "d=1000 c=77 t=?|?|?|?|?|?|"},
      {"value=abc", "d=0 c=77 t=?|?|?|?|?|?|"},
      {"value=2147483647.4", "d=2147483647 c=77 t=?|?|?|?|?|?|"},
      {"value=-2147483648", "d=-2147483648 c=77 t=?|?|?|?|?|?|"},
      {"value=2147483648", "d=5 c=77 t=?|?|?|?|?|?|"},
      {"value=-2147483649", "d=5 c=77 t=?|?|?|?|?|?|"},
      {"value=1e400\r\nbbr=1e400\r\nbbg=-1e400", "d=5 c=77 t=?|?|?|?|?|?|"},
      // Line ends: CR LF, lone CR, lone LF; empty lines are nothing.
      {"bbr=1\rbbg=2\rbbb=3\r", "d=5 c=77 t=1|2|3|?|?|?|"},
      {"bbr=1\nbbg=2\nbbb=3", "d=5 c=77 t=1|2|3|?|?|?|"},
      {"bbr=1\n\rbbg=2\r\n\r\n\nbbb=3\r\r", "d=5 c=77 t=1|2|3|?|?|?|"},
      {"bbr=1bbg=2", "d=5 c=77 t=1|?|?|?|?|?|"},
      // NUL is an ordinary character: it ends a number and spoils a key.
      {"bbr=5" + nul + "9\r\nbb" + nul + "g=6\r\n" + nul + "\r\nbbb=7", "d=5 c=77 t=5|?|7|?|?|?|"},
  };
  for (const auto& c : cases) {
    fields_ = PlainFields{{7, 7}, {"?", "?", "?", "?", "?", "?"}};
    distance_ = 5;
    WriteFile(c.file);
    Load();
    EXPECT_EQ(Describe(distance_, fields_), c.fields) << c.file;
    EXPECT_EQ(ReadFile(), c.file);  // reading never writes an existing file
  }
}

TEST_F(SettingsFileTest, ColourTextsComeBackWithTheUsersSeparator) {
  WriteFile("bbr=12.5\r\nbbg=12,5\r\nbbb=0.25\r\n");
  Load(',');
  EXPECT_EQ(fields_.texts[0], "12,5");
  EXPECT_EQ(fields_.texts[1], "12");  // the file's numbers always use "."
  EXPECT_EQ(fields_.texts[2], "0,25");
}

TEST_F(SettingsFileTest, LinesOfMegabytesAreRead) {
  const std::string zeros(3 << 20, '0');
  WriteFile("bbr=" + zeros + "7\r\n" + std::string(3 << 20, 'x') + "\nbbg=" + zeros + "\rvalue=" +
            std::string(1 << 20, ' ') + "9");
  Load();
  EXPECT_EQ(fields_.texts[0], "7");
  EXPECT_EQ(fields_.texts[1], "0");
  EXPECT_EQ(distance_, 9);
}

// A line beyond the longest the reader holds is skipped to its end, wherever that is, and the
// reading goes on with the next line; a line of exactly that length is still read.
TEST_F(SettingsFileTest, ALineTooLongToHoldIsSkipped) {
  const struct { std::size_t length; std::string end; const char* bbr; } cases[] = {
      {kLongestSettingsLine, "\r\n", "5"},  // the line "bbr=5x...x" itself is read
      {kLongestSettingsLine + 1, "\r\n", "1"},
      {kLongestSettingsLine + 1, "\n", "1"},
      {kLongestSettingsLine + 1, "\r", "1"},
      {kLongestSettingsLine + 70000, "\r\n", "1"},
  };
  for (const auto& c : cases) {
    fields_.texts[0] = fields_.texts[1] = "?";
    std::string file = "bbr=1\r\nbbr=5";
    file.append(c.length - 5, 'x');
    file.append(c.end + "bbg=2\r\n");
    WriteFile(file);
    EXPECT_EQ(Load(), LoadResult::kRead);
    EXPECT_EQ(fields_.texts[0], c.bbr) << c.length;
    EXPECT_EQ(fields_.texts[1], "2") << c.length;
    EXPECT_EQ(SettingsLine, "bbg=2") << c.length;
  }
  // The last line, too long and without a line end: what came before it stays.
  std::string file = "bbg=3\r\n";
  file.append(kLongestSettingsLine + 1, 'x');
  WriteFile(file);
  EXPECT_EQ(Load(), LoadResult::kRead);
  EXPECT_EQ(fields_.texts[1], "3");
  EXPECT_EQ(SettingsLine, "bbg=3");
}

// The file is read in blocks of 64 KiB: a line end split between two blocks is still one.
TEST_F(SettingsFileTest, LineEndsAcrossTheReadBlocks) {
  for (const std::string end : {"\r", "\n", "\r\n", ""}) {
    for (const std::size_t length : {65534u, 65535u, 65536u}) {
      fields_.texts[0] = "?";
      WriteFile(std::string(length, 'x') + end + "bbr=3");
      Load();
      EXPECT_EQ(fields_.texts[0], end.empty() ? "?" : "3") << length;
      EXPECT_EQ(SettingsLine.size(), end.empty() ? length + 5 : 5u) << length;
    }
  }
}

// A colour beyond 16 bits in the file stops the painting at the first target that needs it.
TEST_F(SettingsFileTest, LoadStopsTheColoursAtAnOverflow) {
  WriteFile("bbr=0\r\nbbg=191\r\nbbb=0\r\nbtr=40000\r\nbtg=0\r\nbtb=0\r\n");
  Load();
  EXPECT_EQ(fields_.texts[3], "40000");
  ASSERT_EQ(colours_.painted.size(), 2u);
  EXPECT_EQ(colours_.painted[1].first, ColourTarget::kBackgroundSwatch);
}

// No file, and none can be made (here its folder is missing; on Windows also a read-only folder):
// the fields take exactly the values the default file would give them. Saving fails while the
// folder cannot be written, and once it can, writes the default file.
TEST_F(SettingsFileTest, NoFileThatCanBeMadeReadsAsTheDefaultFile) {
  PlainFields fromFile{{0, 0}, {"1", "2", "3", "4", "5", "6"}};
  std::int32_t fromFileDistance = 42;
  EXPECT_EQ(LoadSettings(folder_, fromFile, fromFileDistance, ','), LoadResult::kRead);
  ASSERT_EQ(ReadFile(), kDefaultFile);

  const fs::path missing = root_ / "missing";
  fields_ = PlainFields{{0, 0}, {"1", "2", "3", "4", "5", "6"}};
  distance_ = 42;
  SettingsFileState state;
  const LoadResult result = LoadSettings(Folder(missing), fields_, distance_, ',');
  EXPECT_EQ(result, LoadResult::kDefaults);
  state.Loaded(result, distance_, fields_);
  EXPECT_EQ(Describe(distance_, fields_), Describe(fromFileDistance, fromFile));
  EXPECT_EQ(Describe(distance_, fields_), "d=0 c=11 t=0|191|0|120|50|0|");
  EXPECT_FALSE(fs::exists(missing));

  EXPECT_FALSE(SaveSettings(Folder(missing), fields_, distance_, state.Source()));
  fs::create_directories(missing);
  EXPECT_TRUE(SaveSettings(Folder(missing), fields_, distance_, state.Source()));
  EXPECT_EQ(ReadBytes(missing / kSettingsFileName), kDefaultFile);
}

// A file that exists but cannot be read (its name taken by a folder) reads as empty: the fields
// keep their values, and nothing is written in its place.
TEST_F(SettingsFileTest, UnreadableFileReadsAsEmpty) {
  fs::create_directories(File() / "inside");
  fields_ = PlainFields{{0, 0}, {"1", "2", "3", "4", "5", "6"}};
  distance_ = 42;
  EXPECT_EQ(Load(), LoadResult::kNotRead);
  EXPECT_EQ(Describe(distance_, fields_), "d=42 c=00 t=1|2|3|4|5|6|");
  EXPECT_TRUE(fs::is_directory(File() / "inside"));
}

// Before any load the fields hold exactly what the default file gives them, every check box and
// colour text (a file held all through the start-up leaves them so): not zero, not empty, which
// would untick "keep the count" and paint black on black.
TEST_F(SettingsFileTest, DefaultFieldsAreThoseOfTheDefaultFile) {
  PlainFields defaults{{0, 0}, {"", "", "", "", "", ""}};
  SetDefaultFields(defaults, ',');
  fields_ = PlainFields{{0, 0}, {"", "", "", "", "", ""}};
  Load(',');  // no file: the default file is written and read
  EXPECT_EQ(defaults.checks, fields_.checks);
  EXPECT_EQ(defaults.texts, fields_.texts);
}

// A save that fails returns false, removes its temporary file and leaves the previous file
// byte for byte as it was. The faults are ones a test can really make, also as root.
TEST_F(SettingsFileTest, FailedSaveKeepsThePreviousFile) {
  const std::string previous = "value=31\r\nnulovat=1\r\ntaskbar=0\r\nbbr=1\r\n";
  const PlainFields fields{{1, 1}, {"9", "9", "9", "9", "9", "9"}};

  // The folder does not exist.
  EXPECT_FALSE(SaveSettings(Folder(root_ / "missing"), fields, 1, kFromFile));
  EXPECT_FALSE(WriteDefaultSettings(Folder(root_ / "missing")));
  EXPECT_FALSE(fs::exists(root_ / "missing"));

  // The temporary file's name is taken by a folder.
  WriteFile(previous);
  fs::create_directories(Temporary() / "inside");
  EXPECT_FALSE(SaveSettings(folder_, fields, 1, kFromFile));
  EXPECT_FALSE(WriteDefaultSettings(folder_));
  EXPECT_EQ(ReadFile(), previous);
  EXPECT_TRUE(fs::is_directory(Temporary() / "inside"));
  fs::remove_all(Temporary());

  // The settings file's name is taken by a folder that is not empty.
  fs::remove(File());
  fs::create_directories(File() / "inside");
  EXPECT_FALSE(SaveSettings(folder_, fields, 1, kFromFile));
  EXPECT_FALSE(WriteDefaultSettings(folder_));
  EXPECT_TRUE(fs::is_directory(File() / "inside"));
  EXPECT_FALSE(fs::exists(Temporary()));
}

// The saves after a run's loads: the start-up load, then the dialog's Storno reloads, each
// finding the file readable or not (here its name taken by a folder for a moment; on Windows
// another program holding it). 10 pixels are travelled after every load. Only a start-up load
// that could not read the file blocks the saves, until a load reads it: its start values must
// not replace the stored total. A reload that cannot read it leaves the total and the fields as
// they were, and the saves go on.
TEST_F(SettingsFileTest, OnlyAStartUpLoadThatCouldNotReadBlocksTheSaves) {
  constexpr bool R = true;   // readable
  constexpr bool U = false;  // unreadable
  const std::string stored = "value=50000\r\nnulovat=1\r\ntaskbar=0\r\nbbr=7\r\n";
  const struct { std::vector<bool> loads; std::int32_t saved; /* 0: refused */ } cases[] = {
      {{R}, 50010},
      {{U}, 0},
      {{R, U}, 50020},
      {{R, U, U}, 50030},
      {{U, R}, 50010},
      {{U, U}, 0},
      {{U, R, U}, 50020},
  };
  for (const auto& c : cases) {
    WriteFile(stored);
    SettingsFileState state;
    fields_ = PlainFields{{0, 0}, {"", "", "", "", "", ""}};
    distance_ = 0;
    std::string trace;
    for (const bool readable : c.loads) {
      trace += readable ? "R" : "U";
      if (!readable) {
        fs::rename(File(), root_ / "aside");
        fs::create_directories(File());
      }
      const LoadResult result = Load();
      EXPECT_EQ(result, readable ? LoadResult::kRead : LoadResult::kNotRead) << trace;
      state.Loaded(result, distance_, fields_);
      if (!readable) {
        fs::remove(File());
        fs::rename(root_ / "aside", File());
      }
      distance_ += 10;
    }
    const bool saved = SaveSettings(folder_, fields_, distance_, state.Source());
    EXPECT_EQ(saved, c.saved != 0) << trace;
    if (c.saved != 0) {
      EXPECT_EQ(ReadFile().substr(0, 24), "value=" + std::to_string(c.saved) + "\r\nnulovat=1\r\n")
          << trace;
      EXPECT_EQ(fields_.texts[0], "7") << trace;
    } else {
      EXPECT_EQ(ReadFile(), stored) << trace;
      EXPECT_FALSE(fs::exists(Temporary())) << trace;
    }
  }
}

#ifdef __GLIBC__
// A read that fails part-way (a disk error, a range another program locked on Windows): the
// lines read before it reach neither the fields nor the total. The file here fails every read
// after its first 64 KiB block.
TEST(ReadSettingsFile, AReadThatFailsPartWayChangesNothing) {
  struct Source {
    std::string content;
    std::size_t position = 0;
  };
  cookie_io_functions_t io = {};
  io.read = [](void* cookie, char* buffer, std::size_t size) -> ssize_t {
    auto& source = *static_cast<Source*>(cookie);
    if (source.position >= 64 * 1024) {
      errno = EIO;
      return -1;
    }
    const std::size_t n = std::min(size, source.content.size() - source.position);
    source.content.copy(buffer, n, source.position);
    source.position += n;
    return static_cast<ssize_t>(n);
  };
  for (const bool fails : {true, false}) {
    Source source;
    source.content = "value=31\r\nnulovat=1\r\nbbr=7\r\n";
    source.content.append(fails ? 100 * 1024 : 100, ' ');
    source.content += "\r\nbbg=8\r\n";
    std::FILE* file = fopencookie(&source, "r", io);
    ASSERT_NE(file, nullptr);
    std::setvbuf(file, nullptr, _IONBF, 0);
    PlainFields fields{{0, 0}, {"9", "9", "9", "9", "9", "9"}};
    std::int32_t distance = 5;
    const LoadResult result = ReadSettingsFile(file, fields, distance, '.');
    std::fclose(file);
    EXPECT_EQ(result, fails ? LoadResult::kNotRead : LoadResult::kRead);
    EXPECT_EQ(Describe(distance, fields),
              fails ? "d=5 c=00 t=9|9|9|9|9|9|" : "d=31 c=10 t=7|8|9|9|9|9|");
  }
}
#endif

// A key added in a later version, here "taskbar" as if it were the new one: the newer program
// reads the key's default from an older file (or one whose line for it cannot be used), while a
// usable line in the file wins; the first keys a file lacks stay as they were. The older program passes the newer line over, and its
// save drops it, so the newer program reads the default again.
TEST_F(SettingsFileTest, AKeyAddedLater) {
  std::vector<SettingsKey> newer(std::begin(kSettingsKeys), std::end(kSettingsKeys));
  std::vector<SettingsKey> older;
  for (SettingsKey& key : newer) {
    if (key.name == "taskbar") {
      key.missing = WhenMissing::kDefault;
    } else {
      older.push_back(key);
    }
  }
  const SettingsKeys newerKeys = {newer.data(), newer.size()};
  const SettingsKeys olderKeys = {older.data(), older.size()};
  PlainFields read;
  const auto readBy = [&](const std::string& content, SettingsKeys keys) {
    WriteFile(content);
    read = PlainFields{{7, 7}, {"?", "?", "?", "?", "?", "?"}};
    std::int32_t distance = 5;
    std::FILE* file = std::fopen(File().string().c_str(), "rb");
    EXPECT_NE(file, nullptr);
    if (file == nullptr) return std::string();
    EXPECT_EQ(ReadSettingsFile(file, read, distance, '.', keys), LoadResult::kRead);
    std::fclose(file);
    return Describe(distance, read);
  };
  // The user does not start hidden, unlike the default.
  const PlainFields user{{1, 0}, {"1", "2", "3", "4", "5", "6"}};
  const std::string olderFile = SettingsContent(user, 40, olderKeys);
  const std::string newerFile = SettingsContent(user, 40, newerKeys);
  ASSERT_EQ(olderFile.find("taskbar"), std::string::npos);
  ASSERT_EQ(newerFile, SettingsContent(user, 40));

  EXPECT_EQ(readBy(olderFile, newerKeys), "d=40 c=11 t=1|2|3|4|5|6|");
  EXPECT_EQ(readBy(olderFile + "taskbar=x\r\n", newerKeys), "d=40 c=11 t=1|2|3|4|5|6|");
  EXPECT_EQ(readBy(newerFile, newerKeys), "d=40 c=10 t=1|2|3|4|5|6|");
  EXPECT_EQ(readBy(olderFile, kProgramKeys), "d=40 c=17 t=1|2|3|4|5|6|");
  EXPECT_EQ(readBy(newerFile, olderKeys), "d=40 c=17 t=1|2|3|4|5|6|");
  EXPECT_EQ(SettingsContent(read, 40, olderKeys), olderFile);
}

// The default file is every key's default line; the file the scripts compare with is the same.
TEST(DefaultSettingsContent, IsTheFixture) {
  EXPECT_EQ(DefaultSettingsContent(), kDefaultFile);
  EXPECT_EQ(LineCount(kDefaultFile), std::size(kSettingsKeys));
}

TEST_F(SettingsFileTest, SaveReplacesAStaleTemporaryFile) {
  Load();  // the fields take the defaults from the default file, which then goes
  fs::remove(File());
  std::ofstream(Temporary(), std::ios::binary) << "left over from a power cut";
  EXPECT_TRUE(SaveSettings(folder_, fields_, distance_, kFromFile));
  EXPECT_EQ(ReadFile(), kDefaultFile);
  EXPECT_FALSE(fs::exists(Temporary()));
}

}  // namespace
}  // namespace velmora
