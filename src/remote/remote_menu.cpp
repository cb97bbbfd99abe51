// The Remote menu of the main window and the two menu-bar items of a connection.
#include <chrono>
#include <cstdio>

#include "mainwindow/form1.h"
#include "link/running_transfer.h"
#include "platform/dialogs.h"
#include "remote/form10.h"
#include "remote/form11.h"
#include "remote/form12.h"
#include "remote/form1_remote.h"
#include "remote/interface_box.h"
#include "remote/remote_script.h"
#include "remote/remote_session.h"

TForm1Remote::TForm1Remote() {
  Connect1.SetCaption("Connect");
  readdata1.SetCaption("Read data");
  Writedata1.SetCaption("Write data");
  Unconnect1.SetCaption("Disconnect");
  Connect2.SetCaption("Connect");
  for (ui::MenuItem* item : {&readdata1, &Writedata1, &Unconnect1}) item->SetEnabled(false);
  N8.SetVisible(false);
  Connect2.SetVisible(false);
}

TForm1& TForm1Remote::Self() { return static_cast<TForm1&>(*this); }

void TForm1Remote::WireRemoteHandlers() {
  Connect1.OnClick = [this] { Connect1Click(); };
  readdata1.OnClick = [this] { readdata1Click(); };
  Writedata1.OnClick = [this] { Writedata1Click(); };
  Unconnect1.OnClick = [this] { Unconnect1Click(); };
  N8.OnClick = [this] { N8Click(); };
  Connect2.OnClick = [this] { Connect2Click(); };
  Numberofrepeat1.OnClick = [this] { Connect2Click(); };
  Self().Timer3.OnTimer = [this] { Timer3Timer(); };
}

namespace {

void ForgetBox(TForm1& f) {
  f.SelectedBox = 0;
  f.BoxSerials[0].clear();
  f.N8.SetCaption(f.BoxSerials[0]);
}

}  // namespace

void TForm1Remote::Connect1Click() {
  // Listing waits for a hang-up still under way with the messages handled: a second Connect
  // meanwhile would open the selection window a second time.
  if (connecting_) return;
  connecting_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{connecting_};
  TForm1& f = Self();
  if (!NoTransferRuns(f)) return;  // the call would stop the cable's pump under its transfer
  ListInterfaceBoxes(f);
  if (f.BoxCount > 0) {
    const std::string prefix = std::string(kInterfaceBoxDescription).substr(0, 3);
    f.BoxCountByPrefix = 0;
    for (int i = 0; i < f.BoxCount && i < kBoxSlots; ++i)
      if (f.BoxSerials[static_cast<size_t>(i)].substr(0, 3) == prefix) ++f.BoxCountByPrefix;
  }
  if (f.BoxCount > 0 && f.BoxCountByPrefix > 0) {
    f.WriteLog(">>> Remote programing <<<");
    const bool chosen = f.SelectedBox >= 0 && f.SelectedBox < kBoxSlots;
    f.WriteLog("Vantrelo: " + (chosen ? f.BoxSerials[static_cast<size_t>(f.SelectedBox)] : ""));
    if (Form10) Form10->ShowModal();
    if (!f.BoxOpen) {
      ForgetBox(f);
      platform::dialogs::ShowMessage(f.MsgNotSelectedAnyInterfaceBox);
    }
    return;
  }
  ForgetBox(f);
  platform::dialogs::ShowMessage(f.MsgInterfaceBoxNotConnected);
}

void TForm1Remote::readdata1Click() {
  if (!NothingRunsBeside(Self(), Transfer::Phone)) return;
  ReportDate = ReportDateText();
  ReportTime = ReportTimeText();
  if (Form11) Form11->ShowModal();
}

void TForm1Remote::Writedata1Click() {
  if (!NothingRunsBeside(Self(), Transfer::Phone)) return;
  ReportDate = ReportDateText();
  ReportTime = ReportTimeText();
  if (Form12) Form12->ShowModal();
}

void TForm1Remote::Unconnect1Click() { EndRemoteSession(Self()); }

void TForm1Remote::N8Click() {
  // The time of day of the elapsed time: a call over 24 hours shows the hours past the days.
  const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now() - ConnectStart)
                           .count();
  const long long s = elapsed < 0 ? 0 : elapsed % 86400;
  char text[16];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
  ConnectionTimeText = text;
  imeofconnection1.SetCaption(Self().TxtTimeConnection + " " + ConnectionTimeText);
}

void TForm1Remote::Connect2Click() {
  Numberofrepeat1.SetCaption(Self().MsgCounter + " " + std::to_string(RepeatTotal));
}
