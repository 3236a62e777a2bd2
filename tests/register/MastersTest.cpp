#include "TestDatabase.h"
#include "clsRegistration.h"
