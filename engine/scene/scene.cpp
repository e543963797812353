#include "engine/scene/scene.h"

#include "engine/platform/director.h"

namespace tiara {

std::unique_ptr<Scene> Scene::create() { return std::unique_ptr<Scene>(new Scene()); }

Scene::Scene() { set_content_size(Director::instance().window_size()); }

}  // namespace tiara
