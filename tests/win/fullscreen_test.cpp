// When the panel steps aside for a full-screen program, and when it comes back.
#include <gtest/gtest.h>

#include <initializer_list>

#include "system/fullscreen.h"

namespace velmora {
namespace {

// Rectangles are left, top, right, bottom in pixels. The right monitor begins where this one ends,
// so only panelMonitor tells a window there from one here.
constexpr PixelRect kMonitor = {0, 0, 1920, 1080};
constexpr PixelRect kRightMonitor = {1920, 0, 3840, 1080};

TEST(FullScreen, TheRuleTellsAFullScreenProgramFromTheOthers) {
  // In these cases a window counts only when it covers its monitor to the pixel or beyond. It does
  // not count when it is maximised with a frame (the frame hangs 8 past the edges), when it is the
  // shell, when it lies off the panel's monitor, or when its monitor is empty.
  const struct {
    const char* what;
    PixelRect window;
    PixelRect monitor;
    bool zoomed;
    bool framed;
    bool shell;
    bool panelMonitor;
    bool fullScreen;
  } cases[] = {
      {"a borderless window over the whole monitor", {0, 0, 1920, 1080}, kMonitor, false, false, false, true, true},
      {"one that reaches past the monitor's edges", {-3, -3, 1925, 1083}, kMonitor, false, false, false, true, true},
      {"a framed window sized to the monitor, not maximised", {0, 0, 1920, 1080}, kMonitor, false, true, false, true, true},
      {"a maximised borderless popup", {0, 0, 1920, 1080}, kMonitor, true, false, false, true, true},
      {"a maximised window with a frame, auto-hidden taskbar", {-8, -8, 1928, 1088}, kMonitor, true, true, false, true, false},
      {"a maximised window with a frame, above the taskbar", {-8, -8, 1928, 1048}, kMonitor, true, true, false, true, false},
      {"a window one row short of the monitor", {0, 0, 1920, 1079}, kMonitor, false, false, false, true, false},
      {"a window one column short", {1, 0, 1920, 1080}, kMonitor, false, false, false, true, false},
      {"an ordinary window", {100, 100, 900, 700}, kMonitor, false, true, false, true, false},
      {"the desktop or Start, over the whole monitor", {0, 0, 1920, 1080}, kMonitor, false, false, true, true, false},
      {"a full-screen window on another monitor", {1920, 0, 3840, 1080}, kRightMonitor, false, false, false, false, false},
      {"the same, on the panel's monitor to the right", {1920, 0, 3840, 1080}, kRightMonitor, false, false, false, true, true},
      {"a monitor that the system gave as empty", {0, 0, 0, 0}, {0, 0, 0, 0}, false, false, false, true, false},
  };
  for (const auto& c : cases) {
    // Built anew for each case, so no fact carries over from the case before.
    ForegroundFacts facts;
    facts.window = c.window;
    facts.monitor = c.monitor;
    facts.zoomed = c.zoomed;
    facts.framed = c.framed;
    facts.shell = c.shell;
    facts.panelMonitor = c.panelMonitor;
    EXPECT_EQ(IsFullScreen(facts), c.fullScreen) << c.what;
  }
}

using Act = PanelStepAside::Act;

// Each step: a look at the foreground (or the user asking for the panel), what the panel does.
// A look may find the foreground on another monitor than the panel's (`elsewhere`), and the
// window the panel stepped aside from still covering the panel's monitor (`asideCovers`).
struct Step {
  // A look passes the foreground and its facts to Look; kUserShowed passes only the foreground to
  // UserShowed. elsewhere and asideCovers default to false, so most steps list four values.
  enum Kind { kLook, kUserShowed } kind;
  // The foreground window as a number; 0 is none in front, as between two windows or after the
  // full-screen one closed.
  std::uintptr_t foreground;
  bool fullScreen;
  Act act;
  bool elsewhere = false;
  bool asideCovers = false;
};

// Each run starts from a new PanelStepAside, so the runs share no state. A failure names the run
// and the step's index, counted from 0.
void RunSteps(const char* what, std::initializer_list<Step> steps) {
  PanelStepAside state;
  int n = 0;
  for (const Step& step : steps) {
    const Act act = step.kind == Step::kLook
                        ? state.Look(step.foreground, step.fullScreen, step.elsewhere,
                                     step.asideCovers)
                        : state.UserShowed(step.foreground);
    EXPECT_EQ(static_cast<int>(act), static_cast<int>(step.act)) << what << ", step " << n;
    ++n;
  }
}

TEST(FullScreen, ThePanelStepsAsideAndComesBack) {
  constexpr auto L = Step::kLook;
  constexpr auto U = Step::kUserShowed;
  // Only changes act: the first full-screen look steps aside, and the first look that is not full
  // screen brings the panel back.
  RunSteps("a program goes full screen, then leaves it",
           {{L, 7, false, Act::kNothing},
            {L, 7, true, Act::kStepAside},
            {L, 7, true, Act::kNothing},  // the slow look again: once is enough
            {L, 7, false, Act::kComeBack},
            {L, 7, false, Act::kNothing}});
  // A different foreground that is not full screen is enough to come back. The old program taking
  // the foreground again steps aside anew.
  RunSteps("the full-screen program loses the foreground, then takes it again",
           {{L, 7, true, Act::kStepAside}, {L, 8, false, Act::kComeBack},
            {L, 7, true, Act::kStepAside}});
  RunSteps("the full-screen program closes: nothing is in front",
           {{L, 7, true, Act::kStepAside}, {L, 0, false, Act::kComeBack}});
  RunSteps("another full-screen program takes over: below that one now",
           {{L, 7, true, Act::kStepAside}, {L, 9, true, Act::kStepAside}});
  // The user's request holds through looks at the same window and at no window (0). Only a
  // different window spends it, and after that, window 7 full screen steps aside again.
  RunSteps("the user asks for the panel over a full-screen program, until the foreground changes",
           {{L, 7, true, Act::kStepAside},
            {U, 7, false, Act::kComeBack},
            {L, 7, true, Act::kNothing},  // the slow look leaves it shown
            {L, 0, false, Act::kNothing},  // between two windows, none is in front
            {L, 7, true, Act::kNothing},
            {L, 3, false, Act::kNothing},  // another window: the request is spent
            {L, 7, true, Act::kStepAside}});
  // A foreground elsewhere, while the window stepped aside from still covers the panel's monitor,
  // changes nothing. The panel comes back once that window stops covering, or when the foreground
  // is on the panel's own monitor, whatever asideCovers says.
  RunSteps("a window on another monitor takes the foreground, the video still covers the panel's",
           {{L, 7, true, Act::kStepAside},
            {L, 8, false, Act::kNothing, true, true},
            {L, 9, false, Act::kNothing, true, true},  // and another one there
            {L, 7, true, Act::kNothing}});              // the video clicked again: still aside
  RunSteps("meanwhile the video leaves full screen: back",
           {{L, 7, true, Act::kStepAside}, {L, 8, false, Act::kNothing, true, true},
            {L, 8, false, Act::kComeBack, true, false}});
  RunSteps("the video closes or is minimised while another monitor's window is in front: back",
           {{L, 7, true, Act::kStepAside}, {L, 8, false, Act::kComeBack, true, false}});
  RunSteps("a window on the panel's own monitor takes the foreground: back over the video",
           {{L, 7, true, Act::kStepAside}, {L, 8, false, Act::kComeBack, false, true}});
  RunSteps("the user asks for the panel while a window on another monitor is in front",
           {{L, 7, true, Act::kStepAside}, {L, 8, false, Act::kNothing, true, true},
            {U, 8, false, Act::kComeBack}, {L, 8, false, Act::kNothing, true, true}});
  // With nothing to step aside from, UserShowed does nothing and leaves no request that would keep
  // the panel over the next full-screen program.
  RunSteps("asked for with nothing to step aside from: the next full-screen program still counts",
           {{U, 8, false, Act::kNothing}, {L, 8, false, Act::kNothing},
            {L, 7, true, Act::kStepAside}});
}

}  // namespace
}  // namespace velmora
