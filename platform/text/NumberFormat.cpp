#include "platform/text/NumberFormat.h"
