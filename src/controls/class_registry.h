// class_registry.h - option-object classes by name, so that a streamed list of option objects
// (a face controller's faces) can create each object from the class name it was written with.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "controls/lux_object.h"

namespace controls {

using TLuxObjectFactory = std::function<std::unique_ptr<TLuxObject>()>;

// Names compare without regard to case. A name already registered keeps its first class (false).
bool RegisterLuxClass(const std::string& name, TLuxObjectFactory factory);
bool LuxClassRegistered(const std::string& name);
// A new object of the named class; null for a name never registered.
std::unique_ptr<TLuxObject> CreateLuxObject(const std::string& name);

}  // namespace controls
