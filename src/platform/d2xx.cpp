#include "platform/d2xx.h"

#include "platform/d2xx_libftdi.h"

namespace platform::d2xx {
namespace {

// Null until first used: the libftdi1 back end is only created when a real cable is asked for.
std::unique_ptr<Driver>& Installed() {
  static std::unique_ptr<Driver> driver;
  return driver;
}

}  // namespace

Driver& CurrentDriver() {
  auto& driver = Installed();
  if (!driver) driver = std::make_unique<LibFtdiDriver>();
  return *driver;
}

std::unique_ptr<Driver> InstallDriver(std::unique_ptr<Driver> driver) {
  std::swap(driver, Installed());
  return driver;
}

}  // namespace platform::d2xx
