// container_file.h - container files: the kind's signature as a short string of 8 characters,
// then the container body with its index of item positions.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace controls {

class TLuxListItem;

// "LuxIML30", "LuxBML30", "LuxWVL30", "LuxSLL30", "LuxGLL50", "LuxRTL50" for kinds 0 to 5.
std::string ContainerSignature(int kind);
// The kind's default extension ("iml", "bmp", "wav", "txt", "*", "rtf"), with a leading "."
// when withDot; empty for an unknown kind.
std::string ContainerExtension(int kind, bool withDot);

// The kind of a container file by its signature (kKindUnknown for none of the six, then count 0
// and no offsets), its item count and, for a known kind, the item offsets. Raises EReadError
// when the file cannot be read (ReadLibraryFile) or its count or offsets do not fit it.
int ReadContainerHeader(const std::string& fileName, int& count, std::vector<int32_t>& offsets);
// The same over a container file's bytes.
int ReadContainerHeader(std::span<const uint8_t> bytes, int& count, std::vector<int32_t>& offsets);

// Reads item index of the container file into item. A file of another kind raises
// "Cannot open file <name>"; an index past its items raises "List index out of bounds (<index>)".
void LoadItemFromFile(const std::string& fileName, int kind, TLuxListItem& item, int index);

}  // namespace controls
