/*
 * Gives each test its own current director with a 768 by 1024 design, and builds the image headers
 * and running scene that tests ask for.
 */
#include "tests/engine/engine_fixture.h"

#include "engine/runtime/application.h"

namespace tiara::test {

Bytes png_header(int width, int height) {
    Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // Width comes first, then height, each as four bytes with the highest first: 768 becomes 0, 0,
    // 3, 0.
    for (int v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<std::uint8_t>((v >> shift) & 0xFF));
    return b;
}

void EngineTest::SetUp() {
    Director& d = Director::make_current(assets_);
    d.set_view(View::create("test"));
    d.view()->set_design_resolution({768, 1024}, ResolutionPolicy::show_all);
}

void EngineTest::TearDown() { Director::destroy_current(); }

Layer* EngineTest::run_layer_scene() {
    auto scene = Scene::create();
    auto layer = std::make_unique<Layer>("TestLayer");
    layer->init();
    // The scene owns the layer, so this pointer is good only while the scene lives.
    Layer* raw = scene->add_child(std::move(layer));
    director().replace_scene(std::move(scene));
    step();
    return raw;
}

}  // namespace tiara::test
