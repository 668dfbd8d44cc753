// The file system's side of "Start with Windows": a path in short 8.3 names is made long, a file
// that is not there has no long path, and case does not tell two paths apart (Czech letters
// too, as a user's folder may hold them).
#include "system/startup_registry.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/temp_folder.h"

namespace velmora {
namespace {

TEST(SystemFileNames, ShortNamesAreMadeLongAndCaseDoesNotMatter) {
  const testing::TempFolder temp("velmora-names-");
  const std::filesystem::path folder = temp.path() / L"Měřič kurzoru na plochu";
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / L"velmora s mezerami.exe";
  std::ofstream(file) << "MZ";
  const std::wstring program = file.wstring();
  wchar_t shortPath[MAX_PATH] = {};
  ASSERT_NE(GetShortPathNameW(program.c_str(), shortPath, MAX_PATH), 0u);
  ASSERT_NE(std::wstring(shortPath), program) << "the file has a short name of its own";

  const SystemFileNames names;
  EXPECT_TRUE(names.SamePath(names.LongPath(shortPath), program));
  EXPECT_TRUE(names.SamePath(names.LongPath(program), program));
  EXPECT_EQ(names.LongPath(program + L".gone"), L"");

  EXPECT_TRUE(names.SamePath(L"C:\\Uživatelé\\ČÁP\\v.exe", L"c:\\uŽIVATELÉ\\čáp\\V.EXE"));
  EXPECT_FALSE(names.SamePath(L"C:\\Uživatelé\\cap\\v.exe", L"C:\\Uživatelé\\čáp\\v.exe"));
  EXPECT_FALSE(names.SamePath(L"C:\\a\\v.exe", L"C:\\a\\v.exe2"));
}

// The program file this test runs from is what the Run value names for it.
TEST(SystemFileNames, TheOwnPathIsAFullPathToAnExistingFile) {
  const std::wstring own = OwnProgramPath();
  const SystemFileNames names;
  EXPECT_TRUE(names.SamePath(ProgramOfCommand(L"\"" + own + L"\" --x", names),
                             names.LongPath(own)));
}

}  // namespace
}  // namespace velmora
