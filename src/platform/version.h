// version.h - the product version of this build, from the project version CMake gives.
#pragma once

#include <string>

namespace platform::version {

struct Fields {
  int major = 0;
  int minor = 0;
  int release = 0;
  int build = 0;
};

// Missing fields count as 0: project version 1.0.0 is 1.0.0.0.
Fields Product();
// The four fields joined by dots: "1.0.0.0".
std::string ProductText();
// The fields of a dotted version text (for the build's own text and for tests).
Fields Parse(const std::string& text);

}  // namespace platform::version
