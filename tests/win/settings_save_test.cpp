// Saving over a settings file that another program holds open without sharing it.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "settings/settings_file.h"
#include "settings/windows_directory.h"
#include "tests/support/settings_doubles.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(SettingsSave, ALockedFileIsKeptAndTheSaveFails) {
  std::random_device random;
  const fs::path root = fs::temp_directory_path() / ("velmora-lock-" + std::to_string(random()));
  fs::create_directories(root);
  const std::string folder = SettingsFolderFrom(root.string());
  const fs::path file = root / kSettingsFileName;
  const std::string previous = "value=31\r\nnulovat=1\r\n";
  std::ofstream(file, std::ios::binary) << previous;

  HANDLE lock = CreateFileA(file.string().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(lock, INVALID_HANDLE_VALUE);
  const testing::PlainFields fields(1, 1, {"1", "2", "3", "4", "5", "6"});
  EXPECT_FALSE(SaveSettings(folder, fields, 7));
  EXPECT_FALSE(WriteDefaultSettings(folder));
  // Reading a file that cannot be opened does not replace it with the defaults either.
  testing::PlainFields loaded(0, 0, {"9", "9", "9", "9", "9", "9"});
  std::int32_t distance = 5;
  testing::RecordingTargets colours;
  LoadSettings(folder, loaded, distance, colours, '.');
  EXPECT_EQ(distance, 5);
  EXPECT_EQ(loaded.check1, 0);
  CloseHandle(lock);

  EXPECT_EQ(ReadAll(file), previous);
  EXPECT_FALSE(fs::exists(root / "vl.ini.tmp"));
  EXPECT_TRUE(SaveSettings(folder, fields, 7));  // once free, the save goes through
  EXPECT_EQ(ReadAll(file).substr(0, 20), "value=7\r\nnulovat=1\r\n");
  std::error_code ignored;
  fs::remove_all(root, ignored);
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
