// The session's notices: which ones stop the tick, and their registration tried again at sign-in.
#include "system/session_notices.h"

#include <wtsapi32.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "system/panel_timers.h"

namespace velmora {
namespace {

constexpr DWORD kOwn = 3;
constexpr DWORD kOther = 7;

struct Notice {
  WPARAM event;
  DWORD session;
};

// The session is away while it is locked or disconnected, and back only when both are over: a
// Remote Desktop reconnect to a locked session connects before it unlocks. Notices about another
// session (a terminal server's other users) change nothing.
TEST(SessionPresence, AwayWhileThisSessionIsLockedOrDisconnected) {
  struct Case {
    const char* what;
    std::initializer_list<Notice> notices;
    bool away;
  };
  const Case cases[] = {
      {"no notice", {}, false},
      {"locked", {{WTS_SESSION_LOCK, kOwn}}, true},
      {"unlocked", {{WTS_SESSION_LOCK, kOwn}, {WTS_SESSION_UNLOCK, kOwn}}, false},
      {"remote disconnect", {{WTS_REMOTE_DISCONNECT, kOwn}}, true},
      {"console disconnect, connect",
       {{WTS_CONSOLE_DISCONNECT, kOwn}, {WTS_CONSOLE_CONNECT, kOwn}}, false},
      {"locked, disconnected, reconnected: still locked",
       {{WTS_SESSION_LOCK, kOwn}, {WTS_REMOTE_DISCONNECT, kOwn}, {WTS_REMOTE_CONNECT, kOwn}},
       true},
      {"then unlocked",
       {{WTS_SESSION_LOCK, kOwn},
        {WTS_REMOTE_DISCONNECT, kOwn},
        {WTS_REMOTE_CONNECT, kOwn},
        {WTS_SESSION_UNLOCK, kOwn}},
       false},
      {"unlocked while disconnected",
       {{WTS_SESSION_LOCK, kOwn}, {WTS_REMOTE_DISCONNECT, kOwn}, {WTS_SESSION_UNLOCK, kOwn}},
       true},
      {"a logon changes nothing", {{WTS_SESSION_LOCK, kOwn}, {WTS_SESSION_LOGON, kOwn}}, true},
      {"another session locked", {{WTS_SESSION_LOCK, kOther}}, false},
      {"another session disconnected",
       {{WTS_REMOTE_DISCONNECT, kOther}, {WTS_CONSOLE_DISCONNECT, kOther}}, false},
      {"another session's unlock does not bring this one back",
       {{WTS_SESSION_LOCK, kOwn}, {WTS_SESSION_UNLOCK, kOther}}, true},
      {"another session's connect does not either",
       {{WTS_REMOTE_DISCONNECT, kOwn}, {WTS_REMOTE_CONNECT, kOther}}, true},
  };
  for (const Case& c : cases) {
    SessionPresence presence(kOwn);
    for (const Notice& notice : c.notices) {
      EXPECT_EQ(presence.Take(notice.event, static_cast<LPARAM>(notice.session)),
                notice.session == kOwn)
          << c.what;
    }
    EXPECT_EQ(presence.Away(), c.away) << c.what;
  }
}

// A registration made before the session services are up fails with RPC_S_INVALID_BINDING; the
// fake fails so for its first `failures` tries, or with another error.
class SessionRegistrationTest : public ::testing::Test {
 protected:
  static BOOL WINAPI RegisterFor(HWND, DWORD flags) {
    ++tries;
    EXPECT_EQ(flags, static_cast<DWORD>(NOTIFY_FOR_THIS_SESSION));
    if (tries > failures) return TRUE;
    SetLastError(error);
    return FALSE;
  }
  static BOOL WINAPI Unregister(HWND) {
    ++unregistered;
    return TRUE;
  }
  void SetUp() override {
    tries = 0;
    unregistered = 0;
    error = RPC_S_INVALID_BINDING;
  }
  // What each try came to until one did not ask for another.
  std::vector<Registration> TryUntilDone(int failuresFirst) {
    failures = failuresFirst;
    SessionNotices notices({&RegisterFor, &Unregister});
    std::vector<Registration> results;
    const HWND window = reinterpret_cast<HWND>(0x1234);
    do {
      results.push_back(notices.Register(window));
    } while (results.back() == Registration::kTryLater && results.size() < 1000);
    return results;
  }
  static inline int tries = 0;
  static inline int failures = 0;
  static inline int unregistered = 0;
  static inline DWORD error = RPC_S_INVALID_BINDING;
};

TEST_F(SessionRegistrationTest, TriedAgainUntilTheServicesAreUp) {
  const std::vector<Registration> results = TryUntilDone(3);
  const std::vector<Registration> expected = {Registration::kTryLater, Registration::kTryLater,
                                              Registration::kTryLater, Registration::kRegistered};
  EXPECT_EQ(results, expected);
  EXPECT_EQ(unregistered, 1);  // the registration ends with the notices
}

TEST_F(SessionRegistrationTest, AServiceThatNeverComesIsGivenUpSilently) {
  const std::vector<Registration> results = TryUntilDone(1000000);
  ASSERT_EQ(results.size(), static_cast<size_t>(kSessionRegisterTries));
  EXPECT_EQ(results.back(), Registration::kNone);
  EXPECT_EQ(unregistered, 0);  // nothing to end
}

TEST_F(SessionRegistrationTest, OtherFailuresAreFinal) {
  error = ERROR_ACCESS_DENIED;
  const std::vector<Registration> results = TryUntilDone(1);
  EXPECT_EQ(results, std::vector<Registration>{Registration::kNone});
}

TEST_F(SessionRegistrationTest, ARegistrationThatWorksAtOnce) {
  EXPECT_EQ(TryUntilDone(0), std::vector<Registration>{Registration::kRegistered});
}

}  // namespace
}  // namespace velmora
