/*
 * Converts a gradient's colour list to and from a stream's integer list. Reading starts from the
 * colours the gradient already holds and sets the combined list inside one BeginUpdate/EndUpdate
 * pair.
 */
#include "controls/gradient_color_list.h"

#include "controls/form_values.h"

namespace controls {

void WriteColorListProperty(const TLuxGradient& gradient, ByteWriter& stream) {
  const std::vector<TColor>& colors = gradient.ColorList();
  WriteIntegerList(stream, std::vector<int32_t>(colors.begin(), colors.end()));
}

void ReadColorListProperty(TLuxGradient& gradient, ByteReader& stream) {
  const std::vector<int32_t> values = ReadIntegerList(stream);
  std::vector<TColor> colors = gradient.ColorList();
  for (int32_t v : values) colors.push_back(static_cast<TColor>(v));
  gradient.BeginUpdate();
  gradient.SetColorList(colors);
  gradient.EndUpdate(true);
}

}  // namespace controls
