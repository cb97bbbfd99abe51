#include "remote/form5.h"

TForm5* Form5 = nullptr;
