/*
 * Maps class names to factories, so an option object can be created from the class name it was
 * streamed with. Every name is lower-cased before a lookup or insert. The built-in classes are
 * entered the first time the map is used, and RegisterLuxClass adds more later.
 */
#include "controls/class_registry.h"

#include <map>

#include <QString>

#include "controls/bevel.h"
#include "controls/caption_options.h"
#include "controls/face_states.h"
#include "controls/fill_objects.h"
#include "controls/lux_font.h"

namespace controls {
namespace {

// Lower-cases through QString, so "TLuxBevel" and "tluxbevel" give the same key.
std::string Key(const std::string& name) { return QString::fromStdString(name).toLower().toStdString(); }

template <typename T>
TLuxObjectFactory Make() {
  return [] { return std::make_unique<T>(); };
}

// Filled at start-up with the classes a face may hold; the font is the platform's font class.
std::map<std::string, TLuxObjectFactory>& Registry() {
  // A function-local static, built on the first call to any of the three public functions.
  static std::map<std::string, TLuxObjectFactory> registry = {
      {Key("TLuxBevel"), Make<TLuxBevel>()},
      {Key("TLux3DCaption"), Make<TLux3DCaption>()},
      {Key("TLuxFxCaption"), Make<TLuxFxCaption>()},
      {Key("TLuxFillObject"), Make<TLuxFillObject>()},
      {Key("TFont"), Make<TLuxFont>()},
      {Key("TLuxBitmapEffectObject"), Make<TLuxBitmapEffectObject>()},
      {Key("TLuxColorObject"), Make<TLuxColorObject>()},
      {Key("TLuxCtlSettings"), Make<TLuxCtlSettings>()},
  };
  return registry;
}

}  // namespace

bool RegisterLuxClass(const std::string& name, TLuxObjectFactory factory) {
  if (name.empty() || !factory) return false;
  return Registry().emplace(Key(name), std::move(factory)).second;
}

bool LuxClassRegistered(const std::string& name) { return Registry().count(Key(name)) > 0; }

std::unique_ptr<TLuxObject> CreateLuxObject(const std::string& name) {
  const auto found = Registry().find(Key(name));
  // Calls the stored factory, so each call returns a new object that the caller owns.
  return found == Registry().end() ? nullptr : found->second();
}

}  // namespace controls
