/*
 * Answers the library's platform questions from Linux sources. The user name comes from the
 * password entry of the real user id, falling back to USER, and the colour depth from Qt's primary
 * screen. Version fields are parsed from uname's kernel release, and they also feed the platform
 * flags, which are computed once on first use.
 */
#include "controls/system_info.h"

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>
#include <vector>

namespace controls {
namespace {

constexpr size_t kUserNameLimit = 63;
constexpr int kCurrentFamilyId = 2, kNineXFamilyId = 1, kWorkstation = 1;

// Reads up to count dot-separated numbers from the start of the text: "6.1.0-18-amd64" gives {6,
// 1, 0}, stopping at '-', and "5.15" gives {5, 15}. A number stops growing at 1000000, and the
// digit that follows ends the scan.
std::vector<int> LeadingNumbers(const std::string& text, size_t count) {
  std::vector<int> numbers;
  size_t i = 0;
  while (numbers.size() < count && i < text.size() && text[i] >= '0' && text[i] <= '9') {
    long value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && value < 1000000) value = value * 10 + (text[i++] - '0');
    numbers.push_back(static_cast<int>(value));
    if (i < text.size() && text[i] == '.') ++i;
    else break;
  }
  return numbers;
}

}  // namespace

std::string PlatformUserName() {
  std::vector<char> buffer(4096);
  passwd entry{};
  passwd* found = nullptr;
  std::string name;
  // A buffer too small for the entry makes getpwuid_r fail, which falls back to USER just as a
  // missing entry does.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name)
    name = found->pw_name;
  if (name.empty())
    if (const char* user = std::getenv("USER")) name = user;
  if (name.empty()) return "(Unknown)";
  return name.substr(0, kUserNameLimit);
}

uint8_t DisplayColorDepth() {
  // Screens exist only under a QGuiApplication, so with a plain core application, or with none,
  // the answer is 0.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return 0;
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? static_cast<uint8_t>(screen->depth()) : 0;
}

int VersionFieldOf(const std::string& release, int index) {
  const std::vector<int> numbers = LeadingNumbers(release, 3);
  // A release that does not start with a digit answers 0 for every index, the platform id and
  // product type included.
  if (numbers.empty()) return 0;
  auto number = [&](size_t i) { return i < numbers.size() ? numbers[i] : 0; };
  switch (index) {
    case 0: return number(0);
    case 1: return number(1);
    case 2: return kCurrentFamilyId;
    case 3: return number(2);
    case 7: return kWorkstation;
    default: return 0;
  }
}

int VersionField(int index) {
  utsname info{};
  if (uname(&info) != 0) return 0;
  return VersionFieldOf(info.release, index);
}

int MajorVersion() { return VersionField(0); }
int MinorVersion() { return VersionField(1); }

PlatformFlags ComputePlatformFlags(int (*field)(int), bool systemParameter) {
  PlatformFlags f;
  const int major = field(0), minor = field(1), suite = field(6);
  if (field(2) == kNineXFamilyId) {
    f.minor10OrLater = minor >= 10;
    f.major4Minor90OrLater = major >= 4 && minor >= 90;
    f.systemParameterFlag = systemParameter;
    return f;
  }
  // With VersionField the suite field is always 0, so of the suite flags only version51NotSuite3
  // can be set: release "5.1.0" sets version51 and version51NotSuite3.
  f.currentFamily = field(2) == kCurrentFamilyId;
  f.version50 = major == 5 && minor == 0;
  f.version50Suite2 = f.version50 && suite == 2;
  f.version51 = major == 5 && minor == 1;
  f.version51Suite3 = f.version51 && suite == 3;
  f.version51NotSuite3 = f.version51 && suite != 3;
  f.version51Suite2 = f.version51 && suite == 2;
  f.systemParameterFlag = true;
  return f;
}

const PlatformFlags& StartupPlatformFlags() {
  // The 9x family's parameter question has no Linux counterpart; it is never asked here.
  static const PlatformFlags flags = ComputePlatformFlags(&VersionField, false);
  return flags;
}

}  // namespace controls
