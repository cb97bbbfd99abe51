/*
 * Echoes each host byte straight back through Send, at line pace.
 */
#include "sim/echo_device.h"

namespace sim {

void EchoDevice::Receive(uint8_t byte, uint64_t nowMs) {
  const char c = static_cast<char>(byte);
  Send(std::string_view(&c, 1), nowMs);
}

}  // namespace sim
