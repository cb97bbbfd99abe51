#include "platform/program_application.h"

#include <fontconfig/fontconfig.h>

#include <QImageReader>

#include <system_error>

namespace platform {

namespace {

void LoadFontConfiguration() {
  // Safe beside Qt's own call: the configuration loaded first is the one both keep.
  FcInit();
}

void LoadImageReaders() {
  // Listing the formats loads every image reader; the menu bar's first icon would otherwise
  // load them all on the window's thread (it asks each one before the built-in ones).
  QImageReader::supportedImageFormats();
}

// No thread to be had only means the window's thread does the work itself.
std::jthread Start(void (*work)()) {
  try {
    return std::jthread(work);
  } catch (const std::system_error&) {
    return {};
  }
}

}  // namespace

ProgramApplication::ProgramApplication(int& argc, char** argv)
    : fonts_(Start(LoadFontConfiguration)), app_(argc, argv), readers_(Start(LoadImageReaders)) {}

ProgramApplication::~ProgramApplication() {
  // Both end before the application does.
  if (readers_.joinable()) readers_.join();
  if (fonts_.joinable()) fonts_.join();
}

}  // namespace platform
