// remote_fixture.h - the main window and the remote windows against a simulated interface box
// on the simulated bus, on the virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "mainwindow/form1.h"
#include "platform/dialogs.h"
#include "platform/program_dir.h"
#include "remote/form10.h"
#include "remote/form11.h"
#include "remote/form12.h"
#include "remote/form5.h"
#include "sim/environment.h"
#include "sim/sim_interface_box.h"
#include "support/golden_images.h"
#include "support/unique_temp_dir.h"

// The factory image of the older layout with the service password 1234 (items 4..7), every
// byte written out by hand.
inline std::string OlderFactoryImage() {
  std::vector<int> items = golden::OldLayoutDefaults();
  items.resize(256, 0);
  for (int k = 0; k < 4; ++k) items.at(static_cast<size_t>(3 + k)) = k + 1;
  std::string bytes;
  for (int v : items) bytes.push_back(static_cast<char>(v < 0 ? 0 : v));
  return bytes;
}

class RemoteTest : public ::testing::Test {
 protected:
  RemoteTest() {
    folder_ = MakeUniqueTempDir("remote_test_");
    std::filesystem::create_directories(folder_);
    // "Config.ini" and the log go to a folder of the test's own: test programs run side by side
    // and would otherwise share the one beside them.
    platform::SetProgramDir(folder_.string());
    auto backend = std::make_unique<platform::dialogs::ScriptedBackend>();
    dialogs_ = backend.get();
    previousDialogs_ = platform::dialogs::InstallBackend(std::move(backend));
    form_ = std::make_unique<TForm1>();
    Form1 = form_.get();
    form_->SetDefaultParameters();
    form10_ = std::make_unique<TForm10>();
    Form10 = form10_.get();
    form11_ = std::make_unique<TForm11>();
    Form11 = form11_.get();
    form12_ = std::make_unique<TForm12>();
    Form12 = form12_.get();
    // Reports go to the current folder.
    previousFolder_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
  }
  ~RemoteTest() override {
    Form12 = nullptr;
    form12_.reset();
    Form11 = nullptr;
    form11_.reset();
    Form10 = nullptr;
    form10_.reset();
    Form1 = nullptr;
    form_.reset();
    platform::dialogs::InstallBackend(std::move(previousDialogs_));
    std::error_code ignored;
    std::filesystem::current_path(previousFolder_, ignored);
    platform::SetProgramDir("");
    std::filesystem::remove_all(folder_, ignored);
  }

  TForm1& F() { return *form_; }
  TForm10& Dial() { return *form10_; }
  TForm11& Read() { return *form11_; }
  TForm12& Write() { return *form12_; }
  // Answers of the questions to come (none queued: the default button).
  std::deque<platform::dialogs::Answer>& Answers() { return dialogs_->answers; }
  platform::VirtualClock& Clock() { return env_.Clock(); }
  sim::SimBus& Bus() { return env_.Bus(); }
  std::vector<std::string> Messages() const { return dialogs_->Texts(); }
  void ForgetMessages() { dialogs_->shown.clear(); }

  std::shared_ptr<sim::SimInterfaceBox> PlugBox(const std::string& serial = "TEL00017",
                                                const std::string& password = "4321") {
    auto box = std::make_shared<sim::SimInterfaceBox>(serial, password, "");
    Bus().Attach(box);
    return box;
  }

  // A box holding `image` as the communicator's, dialled and logged in.
  std::shared_ptr<sim::SimInterfaceBox> ConnectedTo(const std::string& image) {
    auto box = PlugBox();
    box->image = image;
    DialWith("5", "4321");
    EXPECT_TRUE(F().RemoteConnected);
    return box;
  }

  // The cable's side is back to idle: no request out, the poll running, no transfer anywhere.
  bool CableIdle() {
    return Clock().RunUntil(
        [&] {
          return !F().RequestPending && F().PollEnabled && F().Timer2.Enabled() &&
                 !F().pbPB.Visible() && !F().TransferRunning;
        },
        60000);
  }

  // Switches the communication log on in the test folder.
  void StartLog() {
    F().LogText.Open(folder_.string() + "/", "test");
    F().LogEnabled = true;
  }
  std::string LogContents() {
    F().LogText.Close();
    std::ifstream in(folder_ / "LOG_comm_file.TXT", std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }

  // The user's dial: choose the first box, Select, fill the fields, Connect; then the runner
  // works until the window closes (connected or given up) or `limitMs` pass.
  void DialWith(const std::string& number, const std::string& password, bool gsm = false,
                uint64_t limitMs = 120000) {
    Dial().RunModalLoop = [=, this] {
      Dial().ComboBox1.UserSelect(0);
      Dial().Button2.UserClick();
      if (!Dial().Visible()) return;
      for (char c : number) Dial().Edit1.UserKeyPress(c);
      Dial().Edit2.SetText("");
      for (char c : password) Dial().Edit2.UserKeyPress(c);
      if (gsm) Dial().CheckBox1.UserClick();
      Dial().Button4.UserClick();
      Clock().RunUntil([&] { return !Dial().Visible() || !F().Dialling; }, limitMs);
      // A failed call leaves the window open for another try; the user cancels.
      if (Dial().Visible()) Dial().Button3.UserClick();
    };
    F().Connect1.Click();
  }

  // Box commands in order, as strings.
  static int Count(const std::vector<std::string>& lines, const std::string& line) {
    int n = 0;
    for (const auto& l : lines) n += l == line;
    return n;
  }

  std::filesystem::path folder_;
  std::filesystem::path previousFolder_;

  static std::string FileContents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }

 private:
  sim::SimEnvironment env_;
  platform::dialogs::ScriptedBackend* dialogs_ = nullptr;
  std::unique_ptr<platform::dialogs::Backend> previousDialogs_;
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<TForm10> form10_;
  std::unique_ptr<TForm11> form11_;
  std::unique_ptr<TForm12> form12_;
};
