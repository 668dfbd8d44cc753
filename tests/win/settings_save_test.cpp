// The settings file while another program holds it opened without sharing: nothing can be read
// or written.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "settings/settings_file.h"
#include "settings/windows_directory.h"
#include "tests/support/settings_doubles.h"
#include "tests/support/temp_folder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempFolder;

class HeldSettingsFile : public ::testing::Test {
 protected:
  TempFolder temp_{"velmora-lock-"};
  fs::path root_ = temp_.path();
  std::string folder_ = SettingsFolderFrom(root_.string());
  fs::path file_ = root_ / kSettingsFileName;
};

TEST_F(HeldSettingsFile, OpenedWithoutSharingItIsNeitherReadNorReplaced) {
  const std::string previous = "value=31\r\nnulovat=1\r\n";
  std::ofstream(file_, std::ios::binary) << previous;
  HANDLE lock = CreateFileA(file_.string().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(lock, INVALID_HANDLE_VALUE);
  const testing::PlainFields fields({1, 1}, {"1", "2", "3", "4", "5", "6"});
  EXPECT_FALSE(SaveSettings(folder_, fields, 7, FieldsSource::kSettingsFile));
  EXPECT_FALSE(WriteDefaultSettings(folder_));
  // The load changes nothing and does not put the defaults in its place.
  testing::PlainFields loaded({0, 0}, {"9", "9", "9", "9", "9", "9"});
  std::int32_t distance = 5;
  EXPECT_EQ(LoadSettings(folder_, loaded, distance, '.'), LoadResult::kNotRead);
  EXPECT_EQ(distance, 5);
  EXPECT_EQ(loaded.Check(kKeepCountCheck), 0);
  EXPECT_EQ(loaded.texts[0], "9");
  CloseHandle(lock);

  EXPECT_EQ(ReadBytes(file_), previous);
  EXPECT_FALSE(fs::exists(root_ / "vl.ini.tmp"));
  // Free again: read, and written over.
  EXPECT_EQ(LoadSettings(folder_, loaded, distance, '.'), LoadResult::kRead);
  EXPECT_EQ(distance, 31);
  EXPECT_TRUE(SaveSettings(folder_, fields, 7, FieldsSource::kSettingsFile));
  EXPECT_EQ(ReadBytes(file_).substr(0, 20), "value=7\r\nnulovat=1\r\n");
}

// Another program's handle, closed after a while on a thread of its own.
struct Release {
  HANDLE file;
  DWORD after;  // ms
};

DWORD WINAPI ReleaseLater(void* param) {
  const auto* release = static_cast<const Release*>(param);
  Sleep(release->after);
  CloseHandle(release->file);
  return 0;
}

// Held by a scan or a backup, which lets others read and write the file but not replace it:
// the save waits about a second for it, so a short hold costs nothing and a long one fails as
// any save that cannot write, the previous file whole.
TEST_F(HeldSettingsFile, OpenedWithoutLettingOthersReplaceItIsWaitedForASecond) {
  const struct {
    DWORD hold;  // ms from the save's start
    bool saved;
  } cases[] = {{300, true}, {3000, false}};
  for (const auto& c : cases) {
    const std::string previous = "value=31\r\nnulovat=1\r\n";
    std::ofstream(file_, std::ios::binary) << previous;
    HANDLE hold = CreateFileA(file_.string().c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(hold, INVALID_HANDLE_VALUE);
    Release release = {hold, c.hold};
    HANDLE releaser = CreateThread(nullptr, 0, ReleaseLater, &release, 0, nullptr);
    ASSERT_NE(releaser, nullptr);
    const testing::PlainFields fields({1, 1}, {"1", "2", "3", "4", "5", "6"});
    EXPECT_EQ(SaveSettings(folder_, fields, 7, FieldsSource::kSettingsFile), c.saved) << c.hold;
    WaitForSingleObject(releaser, INFINITE);
    CloseHandle(releaser);
    const std::string content = ReadBytes(file_);
    EXPECT_EQ(c.saved ? content.substr(0, 20) : content,
              c.saved ? "value=7\r\nnulovat=1\r\n" : previous) << c.hold;
    EXPECT_FALSE(fs::exists(root_ / "vl.ini.tmp")) << c.hold;
  }
}

TEST(WindowsDirectory, IsAnExistingFolder) {
  const std::string directory = WindowsDirectory();
  ASSERT_FALSE(directory.empty());
  EXPECT_TRUE(fs::is_directory(directory)) << directory;
  const std::string folder = SettingsFolderFrom(directory);
  EXPECT_EQ(folder.back(), '\\');
  EXPECT_NE(folder.substr(folder.size() - 2), "\\\\");
}

}  // namespace
}  // namespace velmora
