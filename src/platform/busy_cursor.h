// busy_cursor.h - the hourglass while a long command runs: shown for the life of the object,
// and taken away again however the command ends.
#pragma once

namespace platform {

class BusyCursor {
 public:
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

 private:
  bool shown_ = false;
};

}  // namespace platform
