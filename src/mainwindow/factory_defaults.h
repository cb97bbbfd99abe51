// factory_defaults.h - the start-up reference image built from the factory defaults.
// (SetDefaultParameters itself is a member of TForm1Parameters.)
#pragma once

#include <string>

class TForm1;

// The parameter image of the controls as they stand, 436 items long: every item 255, then
// the Alarm encoder's element for each item, then the marker 85 at item 16. Start-up calls
// it right after SetDefaultParameters and keeps the result as both compare images. Sets
// ImageLength to 436; the layout is the one NewProtocol selects.
std::string MakeReferenceImage(TForm1& form);
