// lux_errors.h - the error kinds the control library raises; the text is what the user sees.
#pragma once

#include <stdexcept>
#include <string>

namespace controls {

class ELuxError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An operation the object's state does not allow.
class EInvalidOperation : public ELuxError {
 public:
  using ELuxError::ELuxError;
};

// A limited resource (timers) is used up.
class EOutOfResources : public ELuxError {
 public:
  using ELuxError::ELuxError;
};

// A list refused an index or an entry.
class EListError : public ELuxError {
 public:
  using ELuxError::ELuxError;
};

}  // namespace controls
