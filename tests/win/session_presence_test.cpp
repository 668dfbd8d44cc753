#include "windows/session_notices.h"

#include <wtsapi32.h>

#include <gtest/gtest.h>

#include <initializer_list>

namespace velmora {
namespace {

// The session is away while it is locked or disconnected, and back only when both are over: a
// Remote Desktop reconnect to a locked session connects before it unlocks.
TEST(SessionPresence, AwayWhileLockedOrDisconnected) {
  struct Case {
    const char* what;
    std::initializer_list<WPARAM> notices;
    bool away;
  };
  const Case cases[] = {
      {"no notice", {}, false},
      {"locked", {WTS_SESSION_LOCK}, true},
      {"unlocked", {WTS_SESSION_LOCK, WTS_SESSION_UNLOCK}, false},
      {"remote disconnect", {WTS_REMOTE_DISCONNECT}, true},
      {"console disconnect, connect", {WTS_CONSOLE_DISCONNECT, WTS_CONSOLE_CONNECT}, false},
      {"locked, disconnected, reconnected: still locked",
       {WTS_SESSION_LOCK, WTS_REMOTE_DISCONNECT, WTS_REMOTE_CONNECT}, true},
      {"then unlocked",
       {WTS_SESSION_LOCK, WTS_REMOTE_DISCONNECT, WTS_REMOTE_CONNECT, WTS_SESSION_UNLOCK}, false},
      {"unlocked while disconnected",
       {WTS_SESSION_LOCK, WTS_REMOTE_DISCONNECT, WTS_SESSION_UNLOCK}, true},
      {"a logon changes nothing", {WTS_SESSION_LOCK, WTS_SESSION_LOGON}, true},
  };
  for (const Case& c : cases) {
    SessionPresence presence;
    for (const WPARAM notice : c.notices) presence.Take(notice);
    EXPECT_EQ(presence.Away(), c.away) << c.what;
  }
}

}  // namespace
}  // namespace velmora
