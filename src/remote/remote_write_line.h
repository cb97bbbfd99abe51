// remote_write_line.h - what the remote write window needs of an established remote
// connection: the interface box's line, the keep-alive it pauses, and the call's settings
// from the selection window. The connection code supplies it; tests use a scripted line.
#pragma once

#include <string>

class RemoteWriteLine {
 public:
  virtual ~RemoteWriteLine() = default;
  // Writes a command to the box; the box's write status.
  virtual bool Send(const std::string& text) = 0;
  // Everything the box has sent since the last call (empty when nothing waits).
  virtual std::string Receive() = 0;
  virtual void PauseKeepAlive() = 0;
  // Reloads the keep-alive script and starts it again (the connection stays up).
  virtual void ResumeKeepAlive() = 0;
  // Hangs up and ends the connection (the user cancelled a write under way).
  virtual void EndSession() = 0;

  virtual std::string TelephoneNumber() const = 0;
  virtual std::string ParallelNumber() const = 0;
  virtual bool Gsm() const = 0;
  // Ticks of the write runner without a complete reply before the command is sent again.
  virtual int ReplyWaitLimit() const = 0;
};
