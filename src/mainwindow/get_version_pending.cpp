// TEMPORARY STUB until the about window's version routine lands: the product version of this
// build in the same form. Delete this file when the real GetVersion arrives.
#include <cstdio>

#include "mainwindow/startup_collaborators.h"
#include "platform/version.h"

std::string GetVersion(const std::string&) {
  const platform::version::Fields v = platform::version::Product();
  char text[48];
  std::snprintf(text, sizeof text, "%d.%02d.%02d.%02d", v.major, v.minor, v.release, v.build);
  return text;
}
