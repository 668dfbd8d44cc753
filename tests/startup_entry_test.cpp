// "Start with Windows": what the check box shows for a Run value and a StartupApproved mark,
// and what Ok changes, on a file system of a few known files and a registry that records.
#include "settings/startup_entry.h"

#include <gtest/gtest.h>

#include <cwctype>
#include <map>
#include <string>

namespace velmora {
namespace {

// kOwnShort names the same file as kOwn through short names, so KnownFiles maps both to kOwn;
// kCopy is a separate file with the same file name in another folder.
const std::wstring kOwn = L"C:\\Program Files\\Velmora\\velmora.exe";
const std::wstring kOwnShort = L"C:\\PROGRA~1\\Velmora\\velmora.exe";
const std::wstring kCopy = L"D:\\Old\\velmora.exe";
// kOwnCommand is the exact form the tests expect Ok to write: the long path in double quotes with
// no arguments.
const std::wstring kOwnCommand = L"\"" + kOwn + L"\"";

// The files that exist, each path by which it can be named mapped to its long path.
class KnownFiles final : public FileNames {
 public:
  // Scans every known name with SamePath instead of looking the key up in the map, so a name in
  // other case still finds its file; a path that matches no entry gives an empty string, which the
  // cases treat as a file that does not exist.
  std::wstring LongPath(const std::wstring& path) const override {
    for (const auto& [name, longPath] : files_) {
      if (SamePath(name, path)) return longPath;
    }
    return {};
  }
  // Compares one character at a time after towlower, so "c:\PROGRAM FILES\velmora\VELMORA.EXE"
  // equals kOwn. The lengths must match first, so a short name never equals its long path here;
  // only LongPath joins the two.
  bool SamePath(const std::wstring& a, const std::wstring& b) const override {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (std::towlower(a[i]) != std::towlower(b[i])) return false;
    }
    return true;
  }

 private:
  // Each key is a name a file can be called by, and its value is that file's long path. odo.exe
  // exists, so the case whose arguments name this program turns on which program the value runs,
  // not on a missing file.
  std::map<std::wstring, std::wstring> files_ = {
      {kOwn, kOwn},
      {kOwnShort, kOwn},
      {kCopy, kCopy},
      {L"C:\\Tools\\odo.exe", L"C:\\Tools\\odo.exe"},
  };
};

using Mark = std::optional<std::vector<unsigned char>>;
// kNoMark is an absent StartupApproved value. The cases below are the only thing that sets what
// the other marks mean: kOn and kOnToo leave the box ticked, and kOff and kOffToo untick it.
const Mark kNoMark;
const Mark kOn = std::vector<unsigned char>{0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
const Mark kOnToo = std::vector<unsigned char>{0x06, 0, 0, 0};
const Mark kOff = std::vector<unsigned char>{0x03, 0, 0, 0, 0x11, 0x22, 0, 0, 0, 0, 0, 0};
const Mark kOffToo = std::vector<unsigned char>{0x07, 0, 0, 0};

TEST(StartupEntry, TheBoxIsTickedOnlyForThisProgramNotSwitchedOff) {
  const KnownFiles files;
  // Each case gives a Run value, a mark and the path this program runs from, with the expected
  // tick; `what` names the case when it fails.
  const struct {
    const char* what;
    std::optional<std::wstring> command;
    Mark mark;
    std::wstring own;
    bool ticked;
  } cases[] = {
      {"no Run value", std::nullopt, kNoMark, kOwn, false},
      {"no Run value, a mark that says on", std::nullopt, kOn, kOwn, false},
      {"quoted, as Ok writes it", kOwnCommand, kNoMark, kOwn, true},
      {"quoted, with arguments", kOwnCommand + L" /min", kNoMark, kOwn, true},
      {"quoted after blanks", L"  " + kOwnCommand, kNoMark, kOwn, true},
      {"unquoted, blanks in the path", kOwn, kNoMark, kOwn, true},
      {"unquoted, with arguments", kOwn + L" -x y", kNoMark, kOwn, true},
      {"unquoted, without .exe", L"C:\\Program Files\\Velmora\\velmora", kNoMark, kOwn, true},
      {"in other case", L"\"c:\\PROGRAM FILES\\velmora\\VELMORA.EXE\"", kNoMark, kOwn, true},
      {"the value's path in short names", L"\"" + kOwnShort + L"\"", kNoMark, kOwn, true},
      {"the program started by its short name", kOwnCommand, kNoMark, kOwnShort, true},
      {"both in short names, unquoted", kOwnShort + L" /min", kNoMark, kOwnShort, true},
      {"a copy in another folder", L"\"" + kCopy + L"\"", kNoMark, kOwn, false},
      {"another program whose arguments name this one", L"C:\\Tools\\odo " + kOwn, kNoMark,
       kOwn, false},
      {"a file that does not exist", L"\"C:\\Gone\\velmora.exe\"", kNoMark, kOwn, false},
      {"a name without a folder", L"velmora.exe", kNoMark, kOwn, false},
      {"a quote never closed", L"\"" + kOwn, kNoMark, kOwn, true},
      {"empty", L"", kNoMark, kOwn, false},
      {"blanks", L" \t ", kNoMark, kOwn, false},
      {"empty quotes", L"\"\" " + kOwn, kNoMark, kOwn, false},
      {"marked on (02)", kOwnCommand, kOn, kOwn, true},
      {"marked on (06)", kOwnCommand, kOnToo, kOwn, true},
      {"an empty mark", kOwnCommand, std::vector<unsigned char>{}, kOwn, true},
      {"switched off (03)", kOwnCommand, kOff, kOwn, false},
      {"switched off (07)", kOwnCommand, kOffToo, kOwn, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StartsWithWindows({c.command, c.mark}, c.own, files), c.ticked) << c.what;
  }
}

TEST(StartupEntry, OkWritesTheLongPathQuoted) {
  const KnownFiles files;
  // A short-name path goes through LongPath before it is quoted, so both calls give kOwnCommand.
  EXPECT_EQ(StartupCommand(kOwnShort, files), kOwnCommand);
  EXPECT_EQ(StartupCommand(kOwn, files), kOwnCommand);
  // A path the file system does not know (it cannot be made long) goes as it is.
  EXPECT_EQ(StartupCommand(L"C:\\New\\v.exe", files), L"\"C:\\New\\v.exe\"");
}

// A registry that records what is written and removed, and fails where it is told to.
class RecordingStore final : public StartupStore {
 public:
  // Read returns the entry given here until a write or a delete changes it.
  explicit RecordingStore(StartupEntry entry) : entry_(std::move(entry)) {}
  StartupEntry Read() const override { return entry_; }
  // The log grows before the failure check, so a write that fails still shows as tried; the entry
  // changes only on success.
  bool WriteCommand(const std::wstring& command) override {
    log += L"write " + command + L";";
    if (failWrite) return false;
    entry_.command = command;
    return true;
  }
  // Uses the same failWrite flag as WriteCommand, so one flag makes both operations on the Run
  // value fail.
  bool DeleteCommand() override {
    log += L"delete value;";
    if (failWrite) return false;
    entry_.command.reset();
    return true;
  }
  // failMark is a separate flag, so a test can let the value be written while removing the mark
  // fails.
  bool DeleteMark() override {
    log += L"delete mark;";
    if (failMark) return false;
    entry_.mark.reset();
    return true;
  }
  const StartupEntry& Entry() const { return entry_; }

  // Each operation adds a fixed text ending in ';', so one string checks both order and count,
  // e.g. "write ...;delete mark;".
  std::wstring log;
  bool failWrite = false;
  bool failMark = false;

 private:
  StartupEntry entry_;
};

TEST(StartupEntry, OkChangesOnlyWhatTheBoxChanged) {
  const KnownFiles files;
  const std::wstring write = L"write " + kOwnCommand + L";";
  const std::wstring copy = L"\"" + kCopy + L"\"";
  // A failed write stops before the mark is touched: in "the value cannot be written" the entry
  // holds kOff, yet the log shows only the write.
  const struct {
    const char* what;
    StartupEntry before;
    bool wanted;
    bool failWrite;
    bool failMark;
    std::wstring log;
    bool succeeded;
  } cases[] = {
      {"ticked, no value", {std::nullopt, kNoMark}, true, false, false, write, true},
      {"ticked, already on", {kOwnCommand, kOn}, true, false, false, L"", true},
      {"ticked, this program by its short name", {kOwnShort, kNoMark}, true, false, false, L"",
       true},
      {"ticked, another copy's value is replaced", {copy, kNoMark}, true, false, false, write,
       true},
      {"ticked, switched off: the mark goes", {kOwnCommand, kOff}, true, false, false,
       write + L"delete mark;", true},
      {"ticked, another copy's value switched off", {copy, kOffToo}, true, false, false,
       write + L"delete mark;", true},
      {"unticked, this program's value goes", {kOwnCommand, kNoMark}, false, false, false,
       L"delete value;", true},
      {"unticked, on with a mark: only the value goes", {kOwnCommand, kOn}, false, false, false,
       L"delete value;", true},
      {"unticked, another copy's value stays", {copy, kNoMark}, false, false, false, L"", true},
      {"unticked, switched off: nothing changes", {kOwnCommand, kOff}, false, false, false, L"",
       true},
      {"unticked, no value", {std::nullopt, kNoMark}, false, false, false, L"", true},
      {"the value cannot be written", {std::nullopt, kOff}, true, true, false, write, false},
      {"the value cannot be removed", {kOwnCommand, kNoMark}, false, true, false,
       L"delete value;", false},
      {"the mark cannot be removed", {kOwnCommand, kOff}, true, false, true,
       write + L"delete mark;", false},
  };
  // Each case gets a fresh store, so writes from one case never reach the next.
  for (const auto& c : cases) {
    RecordingStore store(c.before);
    store.failWrite = c.failWrite;
    store.failMark = c.failMark;
    EXPECT_EQ(SetStartsWithWindows(c.wanted, store, kOwn, files), c.succeeded) << c.what;
    EXPECT_EQ(store.log, c.log) << c.what;
    // Reading back after a success must agree with the box. Ticking leaves a value that counts as
    // this program's, with any switched-off mark gone. Unticking leaves no value, or only one that
    // does not count, such as another copy's value or one switched off.
    if (c.succeeded) {
      EXPECT_EQ(StartsWithWindows(store.Entry(), kOwn, files), c.wanted) << c.what;
    }
  }
}

}  // namespace
}  // namespace velmora
