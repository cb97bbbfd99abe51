// system_info.h - what the library asks of the system: the user's name, the display's colour
// depth and the platform's version fields, taken from their Linux equivalents.
#pragma once

#include <cstdint>
#include <string>

namespace controls {

// The logged-on user's name, at most 63 characters; "(Unknown)" when it cannot be read.
std::string PlatformUserName();

// Bits per pixel of the primary screen, as one byte (0 without a screen).
uint8_t DisplayColorDepth();

// Fields of the platform's version record: 0 major, 1 minor, 2 platform id, 3 build number,
// 4 and 5 service-pack major and minor, 6 suite mask, 7 product type; 0 for any other index or
// when the version cannot be read. On Linux major, minor and build are the kernel release's
// first three numbers; the platform id is that of the current (not the 9x) family, there are
// no service packs or suites, and the product type is a workstation's.
int VersionField(int index);
// The same fields from a kernel release text such as "6.1.0-18-amd64".
int VersionFieldOf(const std::string& release, int index);
int MajorVersion();
int MinorVersion();

// Flags read once at start-up from the version fields. Nothing in the program reads them; they
// keep the library's platform tests complete.
struct PlatformFlags {
  // The 9x family (platform id 1).
  bool minor10OrLater = false;        // minor >= 10
  bool major4Minor90OrLater = false;  // major >= 4 and minor >= 90
  // The current family; the system-parameter flag is set on it, asked on the 9x family.
  bool systemParameterFlag = false;
  bool currentFamily = false;        // platform id 2
  bool version50 = false;            // 5.0
  bool version50Suite2 = false;      // 5.0 with suite mask 2
  bool version51 = false;            // 5.1
  bool version51Suite3 = false;      // 5.1 with suite mask 3
  bool version51NotSuite3 = false;   // 5.1 with another suite mask
  bool version51Suite2 = false;      // 5.1 with suite mask 2
};
// `field` answers VersionField; `systemParameter` answers the 9x family's parameter question.
PlatformFlags ComputePlatformFlags(int (*field)(int), bool systemParameter);
const PlatformFlags& StartupPlatformFlags();

}  // namespace controls
