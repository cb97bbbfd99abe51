#include "remote/form10.h"

TForm10* Form10 = nullptr;
