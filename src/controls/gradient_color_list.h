// gradient_color_list.h - the "ColorList" property a form stores for a gradient: the colours of
// multi-colour mode as a list of integers, written only while the list holds entries.
#pragma once

#include "controls/byte_stream.h"
#include "controls/gradient.h"

namespace controls {

inline bool ColorListStored(const TLuxGradient& gradient) { return !gradient.ColorList().empty(); }
void WriteColorListProperty(const TLuxGradient& gradient, ByteWriter& stream);
// Appends every value of the list with one change; a bad list raises (EReadError) and leaves
// the gradient as it was.
void ReadColorListProperty(TLuxGradient& gradient, ByteReader& stream);

}  // namespace controls
