#include "content/ContentManager.h"
