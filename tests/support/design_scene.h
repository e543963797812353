// For tests that draw scenes of their own: a current Director on `assets` whose view shows the
// 768 x 1024 design (show-all), running an empty scene one frame in. Returns the scene, which the
// Director owns until Director::destroy_current().
#pragma once

#include <memory>

#include "engine/runtime/director.h"
#include "engine/runtime/view.h"
#include "engine/scene/scene.h"
#include "engine/textures/asset_source.h"

inline tiara::Scene* start_design_scene(const tiara::AssetSource& assets) {
    tiara::Director& d = tiara::Director::make_current(assets);
    d.set_view(tiara::View::create("test"));
    d.view()->set_design_resolution({768, 1024}, tiara::ResolutionPolicy::show_all);
    auto scene = tiara::Scene::create();
    tiara::Scene* running = scene.get();
    d.run_with_scene(std::move(scene));
    d.step_frame();
    return running;
}
