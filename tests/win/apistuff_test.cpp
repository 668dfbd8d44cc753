// apistuff's loads and saves against a settings owner that counts travel while the file is read:
// Storno's load takes a total only from a file that holds one, and never sets back a figure read
// before; the periodic save's writes the total with the fields as the file holds them.
#include "forms/apistuff.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "settings/settings_file.h"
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
  void ApplyLateRead(std::int32_t stored) noexcept override {
    Tick();
    total_ = TotalAfterLateRead(stored, total_);
  }
  SettingsFields& Fields() noexcept override {
    if (travelling) pending_ += 7;
    return fields_;
  }
  ColourTargets& Colours() noexcept override { return colours_; }

  bool travelling = false;

 private:
  void Tick() noexcept {
    total_ += pending_;
    pending_ = 0;
  }

  std::string folder_;
  SettingsFileState file_;
  testing::PlainFields fields_;
  testing::RecordingTargets colours_;
  std::int32_t total_ = 0;
  std::int32_t pending_ = 0;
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

TEST(ApistuffStorno, TakesTheFilesTotalOnlyWhenItHoldsOneAndDropsNoTravel) {
  const std::string colours = "bbr=0\r\nbbg=191\r\nbbb=0\r\nbtr=120\r\nbtg=50\r\nbtb=0\r\n";
  const struct {
    const char* what;
    std::string file;
    std::int32_t after;  // the total after Storno's load, once the travel is counted
  } cases[] = {
      {"a kept count: the file's total", "value=5000\r\nnulovat=1\r\ntaskbar=1\r\n" + colours,
       5000},
      {"a count that reads as 0 (its digits are none): 0", "value=abc\r\nnulovat=1\r\n" + colours,
       0},
      {"no count at all: the travel stays", "nulovat=1\r\ntaskbar=1\r\n" + colours, 1000 + 7},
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
