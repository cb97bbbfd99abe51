#include "voice/form15.h"

TForm15* Form15 = nullptr;
