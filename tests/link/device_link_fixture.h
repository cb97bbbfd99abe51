// device_link_fixture.h - the real main window against a simulated device on the simulated
// bus, on the virtual clock: its poll, pump and commands run as the clock advances. The window
// keeps its "Config.ini" (the mark of a write under way) in a program folder of its own, in
// memory where the system has a memory file system: every write syncs that file to the disk
// twice, which a run of thousands of writes would otherwise wait for.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

#include "link/usb_link.h"
#include "mainwindow/form1.h"
#include "platform/dialogs.h"
#include "platform/program_dir.h"
#include "sim/sim_device.h"
#include "sim/sim_devices.h"
#include "support/golden_images.h"

class DeviceLinkTest : public ::testing::Test {
 protected:
  DeviceLinkTest() {
    platform::SetProgramDir(programDir_.path().toStdString());
    auto backend = std::make_unique<platform::dialogs::ScriptedBackend>();
    dialogs_ = backend.get();
    previousDialogs_ = platform::dialogs::InstallBackend(std::move(backend));
    form_ = std::make_unique<TForm1>();  // after the environment: its timers run on its clock
    Form1 = form_.get();
    form_->SetDefaultParameters();
  }
  ~DeviceLinkTest() override {
    Form1 = nullptr;
    form_.reset();
    platform::dialogs::InstallBackend(std::move(previousDialogs_));
    platform::SetProgramDir("");
  }

  TForm1& F() { return *form_; }
  platform::VirtualClock& Clock() { return env_.Clock(); }
  std::vector<std::string> Messages() const { return dialogs_->Texts(); }
  platform::dialogs::ScriptedBackend& Dialogs() { return *dialogs_; }
  // The window's "Config.ini".
  std::string ConfigIni() const { return platform::ProgramDir() + "Config.ini"; }

  // Plugs the device in and makes the first connection as the window's start-up does.
  template <class Device>
  Device& Plug(std::shared_ptr<Device> device) {
    env_.Bus().Attach(device);
    ConnectUsbLink(F());
    if (F().UsbConnected) F().PollEnabled = true;
    return *device;
  }

  // Pulls the cable out; Plug puts it (or another device) back.
  void Pull() { env_.Bus().Detach(sim::kCableSerial); }
  // Puts a device back on the bus for the poll to find (as a technician plugs it in).
  void PlugBack(std::shared_ptr<sim::SimDevice> device) { env_.Bus().Attach(std::move(device)); }
  // The cable's plug moves to another device (carrying the cable's serial); the USB link stays
  // open and identified.
  void MoveFarEnd(std::shared_ptr<sim::SimDevice> device) {
    env_.Bus().MoveFarEnd(std::move(device));
  }

  // Lets the poll run until the device kind is shown, told over the link held now, and the
  // menus follow it.
  bool Identify(const std::string& kind) {
    return Clock().RunUntil(
        [&] {
          return F().Label108.Caption() == kind && F().FirmwareVersionText.size() > 0 &&
                 F().LinkIdentified &&
                 (kind == "Dozozu" ? F().alker1.Visible() : F().Readparameters1.Enabled());
        },
        15000);
  }

  // The window is idle again: no request, poll running, progress bar hidden.
  bool Idle() const {
    return !form_->RequestPending && form_->PollEnabled && form_->Timer2.Enabled() &&
           !form_->pbPB.Visible();
  }
  bool RunUntilIdle(uint64_t limitMs = 30000) {
    return Clock().RunUntil([&] { return Idle(); }, limitMs);
  }

  // The factory image of the communicator's layout, written out by hand (golden_images.h):
  // every list of the window offers its values, unlike the sample image a simulated device
  // starts with, whose bytes 1, 2, 3, ... leave many lists without a selection.
  static std::string FactoryImage(bool newLayout) {
    const std::vector<int> bytes =
        newLayout ? golden::NewLayoutDefaults() : golden::OldLayoutDefaults();
    std::string image;
    for (int v : bytes) image.push_back(static_cast<char>(v & 0xFF));
    if (!newLayout) image.push_back('\0');  // item 256, never written
    return image;
  }

  // The low bytes of SendArray items 1..n: what the program meant to send.
  std::string Encoded(int n) {
    std::string bytes;
    for (int i = 1; i <= n; ++i) bytes.push_back(static_cast<char>(F().SendArray[i] & 0xFF));
    return bytes;
  }

 private:
  static QString ProgramDirPattern() {
    const bool inMemory = access("/dev/shm", W_OK) == 0;
    return (inMemory ? QString("/dev/shm") : QDir::tempPath()) + "/quendra-link-XXXXXX";
  }

  QTemporaryDir programDir_{ProgramDirPattern()};
  sim::SimEnvironment env_;
  platform::dialogs::ScriptedBackend* dialogs_ = nullptr;
  std::unique_ptr<platform::dialogs::Backend> previousDialogs_;
  std::unique_ptr<TForm1> form_;
};
