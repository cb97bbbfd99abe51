// box_write_line.h - the remote write's line over the main window's interface-box link and
// its connection runner; the call's settings come from the selection window.
#pragma once

#include "remote/remote_write_line.h"

class BoxWriteLine : public RemoteWriteLine {
 public:
  bool Send(const std::string& text) override;
  std::string Receive() override;
  void PauseKeepAlive() override;
  void ResumeKeepAlive() override;
  void EndSession() override;
  std::string TelephoneNumber() const override;
  std::string ParallelNumber() const override;
  bool Gsm() const override;
  int ReplyWaitLimit() const override;
};
