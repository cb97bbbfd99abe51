#include "remote/form12.h"

TForm12* Form12 = nullptr;
