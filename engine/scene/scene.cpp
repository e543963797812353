/*
 * Builds a scene sized to the stage's window, so a stage must already be current, and finds its
 * screen among the direct children only.
 */
#include "engine/scene/scene.h"

#include "engine/scene/layer.h"
#include "engine/scene/stage.h"

namespace tiara {

std::unique_ptr<Scene> Scene::create() { return std::unique_ptr<Scene>(new Scene()); }

Scene::Scene() { set_content_size(Stage::instance().window_size()); }

Layer* Scene::screen() const {
    for (Node* child : children_in_order())
        if (auto* layer = dynamic_cast<Layer*>(child)) return layer;
    return nullptr;
}

}  // namespace tiara
