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

const std::string kColours = "bbr=0\r\nbbg=191\r\nbbb=0\r\nbtr=120\r\nbtg=50\r\nbtb=0\r\n";

// The start-up's load, with 300 px counted before it (a file another program held at start-up,
// read at last) and 7 px more while it reads the file: the stored total goes on top of both.
TEST(ApistuffStartUp, TheFirstReadCountsTheTravelMadeWhileTheFileIsRead) {
  const struct {
    const char* what;
    std::string file;
    std::int32_t after;
  } cases[] = {
      {"a kept count", "value=5000\r\nnulovat=1\r\ntaskbar=1\r\n" + kColours, 5000 + 300 + 7},
      {"no count stored", "nulovat=1\r\ntaskbar=1\r\n" + kColours, 300 + 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder temp{"velmora-apistuff-"};
    const std::string folder = SettingsFolderFrom(temp.path().string());
    WriteFile(folder, c.file);
    TravellingOwner owner(folder);
    owner.pending = 300;
    owner.travelling = true;
    StartFile found = StartFile::kNoneMade;
    ASSERT_TRUE(LoadSettingsAtStart(owner, &found));
    owner.travelling = false;
    EXPECT_EQ(found, StartFile::kFound);
    EXPECT_EQ(owner.Total(), c.after);
  }
}

TEST(ApistuffStorno, TakesTheFilesTotalOnlyWhenItHoldsOneAndDropsNoTravel) {
  const struct {
    const char* what;
    std::string file;
    std::int32_t after;  // the total after Storno's load, once the travel is counted
  } cases[] = {
      {"a kept count: the file's total", "value=5000\r\nnulovat=1\r\ntaskbar=1\r\n" + kColours,
       5000},
      {"a count that reads as 0 (its digits are none): 0", "value=abc\r\nnulovat=1\r\n" + kColours,
       0},
      {"no count at all: the travel stays", "nulovat=1\r\ntaskbar=1\r\n" + kColours, 1000 + 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder temp{"velmora-apistuff-"};
    const std::string folder = SettingsFolderFrom(temp.path().string());
    WriteFile(folder, c.file);
    TravellingOwner owner(folder);
    ASSERT_TRUE(LoadSettings(owner)) << "the start-up's load";
    owner.SetTotal(1000);
    owner.travelling = true;  // Storno: the cursor moves while the file is read again
    ASSERT_TRUE(LoadSettings(owner)) << "Storno's load";
    owner.travelling = false;
    EXPECT_EQ(owner.Total(), c.after);
  }
}

}  // namespace
}  // namespace velmora
