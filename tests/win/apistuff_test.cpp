// apistuff's loads and saves against a settings owner that counts travel while the file is read:
// the start-up's first read puts the stored total on top of all the travel counted until it is
// applied, that made during the read too; Storno's load takes a total only from a file that
// holds one, and never sets back a figure read before; the periodic save's writes the total with
// the fields as the file holds them. And when the settings act on the windows: after every load
// that filled the fields, with the defaults when the start-up could not read the file, and never
// after a load that read nothing.
#include "forms/apistuff.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "settings/settings_file.h"
#include "settings/settings_file_state.h"
#include "tests/support/settings_doubles.h"
#include "tests/support/temp_folder.h"

namespace velmora {
namespace {

using testing::TempFolder;

// The panel's total as a tick keeps it: travel not yet counted waits in `pending`, and every
// read or set of the total takes a tick first, as Form1's do. While `travelling`, the cursor
// moves 7 px once, at the first look at the fields after a read of the total: while the file is
// read into them, after the load has taken the total it counts from.
class TravellingOwner final : public SettingsOwner {
 public:
  explicit TravellingOwner(std::string folder) : folder_(std::move(folder)) {}

  const std::string& Folder() const noexcept override { return folder_; }
  SettingsFileState& File() noexcept override { return file_; }
  std::int32_t Total() noexcept override {
    Tick();
    totalRead_ = true;
    return total_;
  }
  void SetTotal(std::int32_t total) noexcept override {
    Tick();
    total_ = total;
  }
  // As the panel's: the late read's rule, applied to the total once the travel is counted.
  void ApplyLateRead(std::int32_t stored) noexcept override {
    velmora::ApplyLateRead(*this, stored);
  }
  template <typename Rule>
  void ChangeTotal(Rule rule) noexcept {
    Tick();
    total_ = rule(total_);
  }
  SettingsFields& Fields() noexcept override {
    if (travelling && totalRead_) {
      pending += 7;
      travelling = false;
    }
    return fields_;
  }
  ColourTargets& Colours() noexcept override { return colours_; }
  // What the fields held each time the settings were applied: "keep the count" and the green
  // of the background.
  void ApplySettings(SettingsMoment moment) noexcept override {
    applied.push_back((moment == SettingsMoment::kLoad ? "load c1=" : "ok c1=") +
                      std::to_string(fields_.Check(kKeepCountCheck)) + " bbg=" + fields_.texts[1]);
  }

  bool travelling = false;
  std::int32_t pending = 0;  // travel no tick has counted yet
  std::vector<std::string> applied;

 private:
  void Tick() noexcept {
    total_ += pending;
    pending = 0;
  }

  bool totalRead_ = false;
  std::string folder_;
  SettingsFileState file_;
  testing::PlainFields fields_;
  testing::RecordingTargets colours_;
  std::int32_t total_ = 0;
};

void WriteFile(const std::string& folder, const std::string& lines) {
  std::ofstream(folder + kSettingsFileName, std::ios::binary) << lines;
}

std::string ReadFile(const std::string& folder) {
  return testing::ReadBytes(folder + kSettingsFileName);
}

// The periodic save writes the total with the fields as the file holds them: edits in the open
// dialog (here "start hidden" unticked and a red background typed) stay out of the file until
// Ok writes them, and from then on the total alone goes with Ok's fields.
TEST(ApistuffSaveTotal, WritesTheTotalWithTheFieldsAsTheFileHoldsThem) {
  const std::string colours = "bbr=0\r\nbbg=191\r\nbbb=0\r\nbtr=120\r\nbtg=50\r\nbtb=0\r\n";
  const std::string edited = "bbr=255\r\nbbg=191\r\nbbb=0\r\nbtr=120\r\nbtg=50\r\nbtb=0\r\n";
  TempFolder temp{"velmora-apistuff-"};
  const std::string folder = SettingsFolderFrom(temp.path().string());
  WriteFile(folder, "value=5000\r\nnulovat=1\r\ntaskbar=1\r\n" + colours);
  TravellingOwner owner(folder);
  ASSERT_TRUE(LoadSettings(owner));
  owner.Fields().SetCheck(kStartHiddenCheck, 0);
  owner.Fields().SetText(1, "255");
  owner.SetTotal(5200);
  ASSERT_TRUE(SaveTotal(owner));
  EXPECT_EQ(ReadFile(folder), "value=5200\r\nnulovat=1\r\ntaskbar=1\r\n" + colours)
      << "the dialog's edits before Ok";
  ASSERT_TRUE(SaveSettings(owner));
  EXPECT_EQ(ReadFile(folder), "value=5200\r\nnulovat=1\r\ntaskbar=0\r\n" + edited) << "Ok";
  owner.SetTotal(5300);
  ASSERT_TRUE(SaveTotal(owner));
  EXPECT_EQ(ReadFile(folder), "value=5300\r\nnulovat=1\r\ntaskbar=0\r\n" + edited)
      << "the total after Ok";
}

// Each load with the cursor moving 7 px while it reads the file. The start-up's, with 300 px
// counted before it (a file another program held at start-up, read at last): the stored total
// goes on top of both. Storno's, after the start-up's read the file and the total became 1000:
// the file's total, where it holds one.
TEST(ApistuffLoad, CountsTheTravelMadeWhileTheFileIsRead) {
  const std::string colours = "bbr=0\r\nbbg=191\r\nbbb=0\r\nbtr=120\r\nbtg=50\r\nbtb=0\r\n";
  const std::string keptCount = "value=5000\r\nnulovat=1\r\ntaskbar=1\r\n" + colours;
  const std::string noCount = "nulovat=1\r\ntaskbar=1\r\n" + colours;
  const struct {
    const char* what;
    std::string file;
    bool storno;         // the travel comes during Storno's load, else during the start-up's
    std::int32_t after;  // the total after the load, once the travel is counted
  } cases[] = {
      {"the start-up's, a kept count", keptCount, false, 5000 + 300 + 7},
      {"the start-up's, no count stored", noCount, false, 300 + 7},
      {"Storno's, a kept count: the file's total", keptCount, true, 5000},
      {"Storno's, a count that reads as 0 (its digits are none): 0",
       "value=abc\r\nnulovat=1\r\n" + colours, true, 0},
      {"Storno's, no count at all: the travel stays", noCount, true, 1000 + 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder temp{"velmora-apistuff-"};
    const std::string folder = SettingsFolderFrom(temp.path().string());
    WriteFile(folder, c.file);
    TravellingOwner owner(folder);
    if (c.storno) {
      ASSERT_TRUE(LoadSettings(owner)) << "the start-up's load";
      owner.SetTotal(1000);
    } else {
      owner.pending = 300;
    }
    owner.travelling = true;
    StartFile found = StartFile::kNoneMade;
    ASSERT_TRUE(c.storno ? LoadSettings(owner) : LoadSettingsAtStart(owner, &found));
    owner.travelling = false;
    if (!c.storno) {
      EXPECT_EQ(found, StartFile::kFound);
    }
    EXPECT_EQ(owner.Total(), c.after);
  }
}

// Holds the file the way another program may (no sharing) while it lives.
class HeldFile {
 public:
  explicit HeldFile(const std::string& path)
      : handle_(CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~HeldFile() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;
  bool held() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

// The fields start as no load leaves them (unticked, a green of 9), so that what was applied
// shows where it came from: the file's "nulovat=0 bbg=77", the defaults' "c1=1 bbg=191", or
// nothing.
TEST(ApistuffApplySettings, AfterEveryLoadThatFilledTheFieldsAndNoOther) {
  const std::string file = "value=5\r\nnulovat=0\r\ntaskbar=0\r\nbbr=0\r\nbbg=77\r\n";
  const struct {
    const char* what;
    bool startRead;   // the start-up finds the file free
    bool laterHeld;   // the later load (the retry, Storno) finds it held
    std::vector<std::string> applied;
  } cases[] = {
      {"read at start-up, read again", true, false, {"load c1=0 bbg=77", "load c1=0 bbg=77"}},
      {"read at start-up, held later: the later load applies nothing", true, true,
       {"load c1=0 bbg=77"}},
      {"held at start-up: the defaults, not the start values; then read late", false, false,
       {"load c1=1 bbg=191", "load c1=0 bbg=77"}},
      {"held at start-up and still held later", false, true, {"load c1=1 bbg=191"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder temp{"velmora-apply-"};
    const std::string folder = SettingsFolderFrom(temp.path().string());
    WriteFile(folder, file);
    TravellingOwner owner(folder);
    owner.Fields().SetCheck(kKeepCountCheck, 0);
    owner.Fields().SetText(2, "9");
    const std::string path = folder + kSettingsFileName;
    {
      std::optional<HeldFile> hold;
      if (!c.startRead) {
        ASSERT_TRUE(hold.emplace(path).held());
      }
      StartFile found = StartFile::kNoneMade;
      EXPECT_EQ(LoadSettingsAtStart(owner, &found), c.startRead);
      EXPECT_EQ(found, StartFile::kFound);
    }
    {
      std::optional<HeldFile> hold;
      if (c.laterHeld) {
        ASSERT_TRUE(hold.emplace(path).held());
      }
      LoadSettings(owner);
    }
    EXPECT_EQ(owner.applied, c.applied);
  }
}

// Storno while another program holds the file. A run that has read the file gives back the
// fields as the file holds them (the last load's or save's: here the periodic save's), applied
// as a load's are, and the total the file took last only after a reset in the open dialog; with
// no reset the travel since stays. A run that never read the file knows nothing of it: the
// fields and the total stay.
TEST(ApistuffStorno, AHeldFileGivesBackWhatTheRunKnowsItHolds) {
  const std::string file = "value=5000\r\nnulovat=1\r\ntaskbar=1\r\nbbr=0\r\nbbg=191\r\n";
  const struct {
    const char* what;
    bool readAtStart;
    bool afterReset;
    std::int32_t total;  // after Storno
    const char* green;   // the background's green after Storno
    std::size_t applied;  // how many times the settings took effect in all
  } cases[] = {
      {"after a reset: the total of the last save, the fields of the file", true, true, 5200,
       "191", 2},
      {"no reset: the fields of the file, the travel stays", true, false, 5300, "191", 2},
      {"never read: nothing comes back", false, true, 40, "255", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder temp{"velmora-storno-"};
    const std::string folder = SettingsFolderFrom(temp.path().string());
    WriteFile(folder, file);
    const std::string path = folder + kSettingsFileName;
    TravellingOwner owner(folder);
    {
      std::optional<HeldFile> hold;
      if (!c.readAtStart) {
        ASSERT_TRUE(hold.emplace(path).held());
      }
      StartFile found = StartFile::kNoneMade;
      ASSERT_EQ(LoadSettingsAtStart(owner, &found), c.readAtStart);
      if (c.readAtStart) {
        owner.SetTotal(5200);
        ASSERT_TRUE(SaveTotal(owner)) << "the periodic save";
      }
    }
    owner.Fields().SetText(2, "255");  // typed in the open dialog
    owner.SetTotal(c.afterReset ? 40 : 5300);  // a reset and 40 px, or 100 px more
    {
      const HeldFile hold(path);
      ASSERT_TRUE(hold.held());
      LoadSettingsForStorno(owner, c.afterReset);
    }
    EXPECT_EQ(owner.Total(), c.total);
    EXPECT_EQ(owner.Fields().Text(2), c.green);
    EXPECT_EQ(owner.applied.size(), c.applied);
  }
}

}  // namespace
}  // namespace velmora
