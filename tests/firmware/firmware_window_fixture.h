// firmware_window_fixture.h - the main window and the firmware window against the simulated
// loaders on the virtual clock, with a program folder of their own.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <memory>

#include "firmware/form4.h"
#include "mainwindow/form1.h"
#include "platform/dialogs.h"
#include "platform/program_dir.h"
#include "sim/sim_boot_target.h"
#include "sim/sim_device.h"
#include "support/hex_file_choice.h"

class FirmwareWindowTest : public ::testing::Test {
 protected:
  FirmwareWindowTest() {
    platform::SetProgramDir(dir_.path().toStdString());
    auto backend = std::make_unique<platform::dialogs::ScriptedBackend>();
    dialogs_ = backend.get();
    previousDialogs_ = platform::dialogs::InstallBackend(std::move(backend));
    form1_ = std::make_unique<TForm1>();
    Form1 = form1_.get();
    // As the firmware menu command leaves the main window while this window is open.
    form1_->Timer1.SetEnabled(false);
    form1_->Timer2.SetEnabled(false);
    form1_->PollEnabled = false;
    form4_ = std::make_unique<TForm4>();
    Form4 = form4_.get();
  }
  ~FirmwareWindowTest() override {
    if (form4_->Visible()) form4_->Close();
    Form4 = nullptr;
    form4_.reset();
    Form1 = nullptr;
    form1_.reset();
    platform::dialogs::InstallBackend(std::move(previousDialogs_));
    platform::SetProgramDir("");
  }

  TForm1& F1() { return *form1_; }
  TForm4& F4() { return *form4_; }
  platform::VirtualClock& Clock() { return env_.Clock(); }
  sim::SimBus& Bus() { return env_.Bus(); }
  std::vector<std::string> Messages() const { return dialogs_->Texts(); }

  // Shows the window and loads `hexText` as "firmware.hex" through the file dialog.
  void ShowAndLoad(const std::string& hexText) {
    F1().FirmwareVersionText = "4.2";
    F4().Show();
    const std::string path = dir_.path().toStdString() + "/firmware.hex";
    std::ofstream(path, std::ios::binary) << hexText;
    dialogs_->fileNames.push_back(path);
    F4().Button1.Click();
    EXPECT_TRUE(AwaitHexCheck(F4()));
  }

  // The window after a run: nothing running, the log shown, Cancel/OK usable; after a
  // failed attempt also Open and Write, for a retry.
  void ExpectIdleAfterRun(bool failed = false) {
    EXPECT_FALSE(F4().Timer1.Enabled());
    EXPECT_FALSE(F4().Timer2.Enabled());
    EXPECT_EQ(F4().Button1.Enabled(), failed);
    EXPECT_EQ(F4().Button2.Enabled(), failed);
    EXPECT_TRUE(F4().Button3.Enabled());
    EXPECT_FALSE(F4().Memo2.Lines().empty());
  }

  // The start button, the confirmation answered Yes.
  void StartUpgrade() {
    dialogs_->answers.push_back(platform::dialogs::Answer::Yes);
    F4().Button2.Click();
  }

  // Runs the block upload until it ends; the status it ended with.
  std::string RunBlockUpload(uint64_t limitMs = 120000) {
    StartUpgrade();
    Clock().RunUntil([&] { return !F4().Timer1.Enabled(); }, limitMs);
    return F4().Label1.Caption();
  }

  QTemporaryDir dir_;
  sim::SimEnvironment env_;
  platform::dialogs::ScriptedBackend* dialogs_ = nullptr;
  std::unique_ptr<platform::dialogs::Backend> previousDialogs_;
  std::unique_ptr<TForm1> form1_;
  std::unique_ptr<TForm4> form4_;
};

class BootUploadTest : public FirmwareWindowTest {
 protected:
  std::shared_ptr<sim::SimBootTarget> boot_;
  std::shared_ptr<sim::SimBootEntry> entry_;  // the device's application, which starts boot_

  void Plug(std::shared_ptr<sim::SimBootTarget> boot) {
    if (boot_) {  // a loop's next case: the window closed, the last loader gone
      F4().Close();
      Bus().Detach("LPRrf");
      Bus().Detach("AWGA-QVW");
    }
    boot_ = boot;
    boot_->SetPulled(true);  // appears when the application starts its loader
    Bus().Attach(boot_);
    entry_ = std::make_shared<sim::SimBootEntry>(boot_);
    Bus().Attach(entry_);
    F1().NewProtocol = true;
  }
  // Runs the whole update inside the start button.
  std::string RunUpdate() {
    StartUpgrade();
    return F4().Label1.Caption();
  }
};

