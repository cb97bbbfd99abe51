#include "voice/form8.h"

TForm8* Form8 = nullptr;
