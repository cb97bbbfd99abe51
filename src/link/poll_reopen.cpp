#include "link/poll_reopen.h"

#include <algorithm>

#include "link/ft232.h"
#include "link/usb_link.h"
#include "mainwindow/form1.h"

namespace {

using Step = TForm1LinkState::ReopenStep;

// The tick ends here; the poll comes back for `next` once `ms` have passed.
bool Wait(TForm1& f, Step next, int ms) {
  f.CableReopenStep = next;
  f.Timer2.SetInterval(std::max(ms, 1));
  return false;
}

// The steps are over: the poll goes on now, and keeps its own period from here.
bool Done(TForm1& f) {
  f.CableReopenStep = Step::None;
  f.CableReopenLink = nullptr;
  f.Timer2.SetInterval(kPollPeriodMs);
  return true;
}

}  // namespace

bool PollReopenDone(TForm1& f) {
  switch (f.CableReopenStep) {
    case Step::None:
      // The link that the device on the cable identified itself over is kept while it answers.
      if (f.LinkIdentified && UsbLinkAlive(f)) return true;
      if (f.LinkIdentified) f.LinkLost = true;  // the watch did not see it go
      f.UsbLink.reset();
      if (const int left = CloseQuietLeftMs()) return Wait(f, Step::Open, left);
      [[fallthrough]];
    case Step::Open:
      // Another window opened the cable meanwhile: that link is looked at afresh.
      if (f.UsbLink) {
        Done(f);
        return PollReopenDone(f);
      }
      if (const int left = CloseQuietLeftMs()) return Wait(f, Step::Open, left);
      if (!OpenUsbLinkUnset(f)) return Done(f);  // no cable: the state says so
      f.CableReopenLink = f.UsbLink.get();
      return Wait(f, Step::SetUp, kUsbOpenPauseMs);
    case Step::SetUp:
    case Step::Settle:
      if (f.UsbLink.get() != f.CableReopenLink) {
        Done(f);
        return PollReopenDone(f);
      }
      if (f.CableReopenStep == Step::Settle) return Done(f);
      SetUpUsbLink(f);
      return Wait(f, Step::Settle, kUsbOpenPauseMs);
  }
  return Done(f);
}
