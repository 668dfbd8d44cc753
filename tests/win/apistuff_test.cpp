// apistuff's loads against a settings owner that counts travel while the file is read: the
// start-up's first read puts the stored total on top of all the travel counted until it is
// applied, that made during the read too; Storno's load takes a total only from a file that
// holds one, and never sets back a figure read before.
#include "forms/apistuff.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "settings/settings_file.h"
#include "settings/settings_file_state.h"
#include "tests/support/settings_doubles.h"
#include "tests/support/temp_folder.h"

namespace velmora {
namespace {

using testing::TempFolder;

// The panel's total as a tick keeps it: travel not yet counted waits in `pending`, and every
// read or set of the total takes a tick first, as Form1's do. While `travelling`, each look at
// the fields (the file being read into them) finds the cursor 7 px further.
class TravellingOwner final : public SettingsOwner {
 public:
  explicit TravellingOwner(std::string folder) : folder_(std::move(folder)) {}

  const std::string& Folder() const noexcept override { return folder_; }
  SettingsFileState& File() noexcept override { return file_; }
  std::int32_t Total() noexcept override {
    Tick();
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
    if (travelling) pending += 7;
    return fields_;
  }
  ColourTargets& Colours() noexcept override { return colours_; }

  bool travelling = false;
  std::int32_t pending = 0;  // travel no tick has counted yet

 private:
  void Tick() noexcept {
    total_ += pending;
    pending = 0;
  }

  std::string folder_;
  SettingsFileState file_;
  testing::PlainFields fields_;
  testing::RecordingTargets colours_;
  std::int32_t total_ = 0;
};

void WriteFile(const std::string& folder, const std::string& lines) {
  std::ofstream(folder + kSettingsFileName, std::ios::binary) << lines;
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

}  // namespace
}  // namespace velmora
