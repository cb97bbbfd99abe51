#include "remote/form7.h"

TForm7* Form7 = nullptr;
