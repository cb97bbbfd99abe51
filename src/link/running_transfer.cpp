#include "link/running_transfer.h"

#include <algorithm>
#include <vector>

#include "mainwindow/form1.h"
#include "platform/added_texts.h"
#include "platform/dialogs.h"

namespace {

// The main window's commands that start each transfer. The Remote menu stands for the call:
// its commands are all of it, and the call's own stay on while it runs.
std::vector<ui::MenuItem*> CommandsOf(TForm1& f, Transfer kind) {
  switch (kind) {
    case Transfer::Cable:
      return {&f.Readparameters1, &f.Writeparameters1, &f.dELETE1, &f.Deleteresets1,
              &f.Defaultvalue1};
    case Transfer::Phone:
      return {&f.Remotecontrol1};
    case Transfer::Voice:
      return {&f.Uploadvoicemessages1, &f.alker1};
    case Transfer::Firmware:
      return {&f.Firmwareupgrade1};
  }
  return {};
}

void Refuse() { platform::dialogs::ShowMessage(platform::Added().TransferUnderWay); }

}  // namespace

std::optional<Transfer> RunningTransfer(const TForm1& form) { return form.TransferRunning; }

void HoldCommandsBesideRunningTransfer(TForm1& f) {
  if (!f.TransferRunning) {
    for (ui::MenuItem* item : f.CommandsHeldByOtherTransfer) item->SetEnabled(true);
    f.CommandsHeldByOtherTransfer.clear();
    return;
  }
  for (Transfer kind : {Transfer::Cable, Transfer::Phone, Transfer::Voice, Transfer::Firmware}) {
    if (kind == *f.TransferRunning) continue;
    for (ui::MenuItem* item : CommandsOf(f, kind)) {
      if (!item->Enabled()) continue;
      item->SetEnabled(false);
      auto& held = f.CommandsHeldByOtherTransfer;
      if (std::find(held.begin(), held.end(), item) == held.end()) held.push_back(item);
    }
  }
}

bool NoTransferRuns(TForm1& form) {
  if (!form.TransferRunning) return true;
  Refuse();
  return false;
}

bool BeginTransfer(TForm1& form, Transfer kind) {
  if (!NoTransferRuns(form)) return false;
  form.TransferRunning = kind;
  HoldCommandsBesideRunningTransfer(form);
  return true;
}

void EndTransfer(TForm1& form, Transfer kind) {
  if (form.TransferRunning != kind) return;
  form.TransferRunning.reset();
  // The commands come back as they were; but not those for a device when the window shows
  // none (the transfer took the link, or the poll has not asked since), nor to a held device.
  HoldCommandsBesideRunningTransfer(form);
  if (!form.LinkIdentified || form.Label108.Caption().empty()) form.ShowNoDevice();
  form.ApplyUnfinishedWriteHold();
}

bool NothingRunsBeside(TForm1& form, Transfer kind) {
  if (!form.TransferRunning || *form.TransferRunning == kind) return true;
  Refuse();
  return false;
}
