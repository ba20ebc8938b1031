// Precompiled: the services use the core set.
#pragma once

#include "Kern.h"
