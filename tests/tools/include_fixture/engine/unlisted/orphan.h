// A folder the rules do not know: the check must ask for its row.
#pragma once
#include "engine/core/geometry.h"
