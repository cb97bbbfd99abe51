// Test entry: every test executable runs inside one QApplication on the offscreen platform,
// so widgets and painting work without a display. No test may open a real dialog (it would
// wait for a click forever), so scripted dialogs stand in unless a test installs its own.
#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

#include "controls/lux_application.h"
#include "platform/dialogs.h"
#include "platform/recording_audio.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  platform::dialogs::InstallBackend(std::make_unique<platform::dialogs::ScriptedBackend>());
  // Nor may a test play a sound.
  platform::audio::InstallBackend(std::make_unique<platform::audio::RecordingBackend>());
  // The control library's application object exists before any window, as in the program.
  controls::TLuxApplication luxApplication;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
