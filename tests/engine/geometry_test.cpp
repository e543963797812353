#include <gtest/gtest.h>
#include "engine/core/geometry.h"
TEST(Geometry, Placeholder) { EXPECT_TRUE((tiara::Rect{0, 0, 1, 1}.contains({0.5f, 0.5f}))); }
