// A monitor-DPI lookup that answers one DPI for every monitor, put in place of the system's for
// the life of the object (SetMonitorDpiLookup). Wine gives every monitor the system's DPI; this
// plays a monitor whose scale the user changed, with no WM_DPICHANGED sent.
#pragma once

#include <windows.h>

#include "system/dpi.h"

namespace velmora::testing {

class MonitorDpiAnswer {
 public:
  explicit MonitorDpiAnswer(int dpi) : replaced_(SetMonitorDpiLookup(Answer)) { answer_ = dpi; }
  ~MonitorDpiAnswer() { SetMonitorDpiLookup(replaced_); }
  MonitorDpiAnswer(const MonitorDpiAnswer&) = delete;
  MonitorDpiAnswer& operator=(const MonitorDpiAnswer&) = delete;

 private:
  static int Answer(HMONITOR) noexcept { return answer_; }
  static inline int answer_ = 0;
  MonitorDpiLookup replaced_;
};

}  // namespace velmora::testing
