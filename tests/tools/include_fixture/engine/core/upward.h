// The core reaching up to the runtime: the check must name this include.
#pragma once
#include "engine/core/geometry.h"
#include "engine/runtime/director.h"
