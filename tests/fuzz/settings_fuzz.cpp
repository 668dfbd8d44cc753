// Fuzz target for the settings file reader: any bytes as "vl.ini", read by LoadSettings. The
// reader must end, stay within bounds and leave the fields sane; anything else aborts.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "settings/settings_file.h"
#include "tests/support/settings_doubles.h"

namespace {

// The longest text RealText writes is about 22 characters ("-1,23456789012345E-100").
constexpr std::size_t kLongestColourText = 25;

std::string* folder = nullptr;

void RemoveFolder() {
  std::remove((*folder + velmora::kSettingsFileName).c_str());
  std::remove((*folder + "vl.ini.tmp").c_str());
  rmdir(folder->c_str());
}

const std::string& Folder() {
  if (folder == nullptr) {
    char name[] = "/tmp/velmora-fuzz-XXXXXX";
    if (mkdtemp(name) == nullptr) std::abort();
    folder = new std::string(std::string(name) + "/");
    std::atexit(RemoveFolder);
  }
  return *folder;
}

void Check(bool sane) {
  if (!sane) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& where = Folder();
  std::FILE* file = std::fopen((where + velmora::kSettingsFileName).c_str(), "wb");
  if (file == nullptr) std::abort();
  if (size != 0 && std::fwrite(data, 1, size, file) != size) std::abort();
  if (std::fclose(file) != 0) std::abort();
  // The last line read outlives a run: an empty input after a longer one must not see it.
  velmora::SettingsLine.clear();

  velmora::testing::PlainFields fields({0, 1}, {"0", "191", "0", "120", "50", "0"});
  std::int32_t distance = 0;
  velmora::testing::RecordingTargets colours;
  // Both decimal separators, chosen by the input itself.
  // A file that can be opened is always read to its end.
  Check(LoadSettings(where, fields, distance, size % 2 == 0 ? '.' : ',') ==
        velmora::LoadResult::kRead);
  // The colours as the panel paints them after a load (Form1::ApplySettings).
  velmora::ApplyColours(fields, colours, velmora::ComponentOverflow::kStop);

  for (const int check : fields.checks) Check(check == 0 || check == 1);
  for (const std::string& text : fields.texts) Check(!text.empty() && text.size() <= kLongestColourText);
  Check(velmora::SettingsLine.size() <= size);
  Check(colours.painted.size() <= 7);
  for (std::size_t i = 0; i < colours.painted.size(); ++i) {
    Check(colours.painted[i].first == static_cast<velmora::ColourTarget>(i));
    Check(colours.painted[i].second <= 0x00FFFFFFu);
  }
  return 0;
}
