// background_children.h - telling a container's children that the background changed, when a
// child's handler may destroy a sibling.
#pragma once

#include <functional>
#include <vector>

namespace controls {

class ILuxBackground;

// The children of container, in its order.
std::vector<ILuxBackground*> BackgroundChildren(ILuxBackground& container);
// Tells each of `told` but `except` that the background changed, each only while `stillThere`
// still lists it: a handler may destroy a sibling that was listed before.
void TellEachStillThere(const std::vector<ILuxBackground*>& told,
                        const std::function<std::vector<ILuxBackground*>()>& stillThere,
                        ILuxBackground* except = nullptr);

}  // namespace controls
