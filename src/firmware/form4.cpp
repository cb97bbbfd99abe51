#include "firmware/form4.h"

TForm4* Form4 = nullptr;
