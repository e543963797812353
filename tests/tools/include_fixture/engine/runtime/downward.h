// The runtime using the core: allowed.
#pragma once
#include "engine/core/geometry.h"
