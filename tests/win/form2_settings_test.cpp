// The dialog's Ok and Storno as the settings see them: Ok writes the file and then has the
// settings take effect (SettingsMoment::kOk); Storno reads the file again, and its load has them
// take effect as every load does (kLoad). A dialog that applied them before the write, or not at
// all, fails here.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "forms/apistuff.h"
#include "forms/form2.h"
#include "settings/settings_file.h"
#include "tests/support/plain_panel.h"
#include "tests/support/settings_doubles.h"
#include "tests/support/temp_folder.h"
#include "toolkit/toolkit.h"

namespace velmora {
namespace {

// The background's green the settings file holds ("bbg="), or "none".
std::string FileGreen(const std::string& folder) {
  const std::string bytes = testing::ReadBytes(folder + kSettingsFileName);
  const std::size_t at = bytes.find("bbg=");
  return at == std::string::npos ? "none" : bytes.substr(at + 4, bytes.find('\r', at) - at - 4);
}

// A panel that records each time the settings took effect, with what the file then held.
class RecordingPanel final : public testing::PlainPanel {
 public:
  using PlainPanel::PlainPanel;
  void ApplySettings(SettingsMoment moment) noexcept override {
    applied.push_back((moment == SettingsMoment::kOk ? "ok, the file's bbg=" : "load, bbg=") +
                      FileGreen(Folder()));
  }

  std::vector<std::string> applied;
};

void Press(int button) {
  SendMessageW(Form2Window(), WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
}

TEST(Form2Settings, OkAppliesThemOnceWrittenAndStornoThroughItsLoad) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  const auto registered = [](bool done) {
    return done || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
  };
  ASSERT_TRUE(registered(Form2::Register(instance)) && registered(Frame::Register(instance)));
  testing::TempFolder temp{"velmora-form2-"};
  RecordingPanel panel(SettingsFolderFrom(temp.path().string()));
  ASSERT_TRUE(LoadForm2(panel));
  StartFile found = StartFile::kFound;
  ASSERT_TRUE(LoadSettingsAtStart(panel, &found));  // no file: the default file is written
  panel.Fields().SetText(2, "77");
  Press(IDOK);
  panel.Fields().SetText(2, "5");
  Press(IDCANCEL);
  const std::vector<std::string> applied = {
      "load, bbg=191", "ok, the file's bbg=77", "load, bbg=77"};
  EXPECT_EQ(panel.applied, applied);
  EXPECT_EQ(panel.Fields().Text(2), "77") << "Storno takes the file's value back";
  UnloadForm2();
}

}  // namespace
}  // namespace velmora
