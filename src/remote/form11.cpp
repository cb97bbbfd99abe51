#include "remote/form11.h"

TForm11* Form11 = nullptr;
