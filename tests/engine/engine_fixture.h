// A fresh engine per test, reading images from memory: each image is just a PNG signature and
// header, which is all the engine reads until something is drawn.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/runtime/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/textures/asset_source.h"

namespace tiara::test {

// The first 24 bytes of a PNG of the given size.
Bytes png_header(int width, int height);

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Adds an image of the given size to the in-memory assets.
    void add_image(const std::string& name, int width, int height) { assets_.put(name, png_header(width, height)); }
    // A running scene with one layer in it; returns the layer.
    Layer* run_layer_scene();
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) director().step_frame();
    }
    Director& director() { return Director::instance(); }
    // Touch events in design coordinates (the default view maps them 1:1, y flipped).
    void down(float x, float y) { director().events().touch_began(director().view()->to_view({x, y})); }
    void move(float x, float y) { director().events().touch_moved(director().view()->to_view({x, y})); }
    void up(float x, float y) { director().events().touch_ended(director().view()->to_view({x, y})); }

    MemoryAssetSource assets_;
};

}  // namespace tiara::test
