// Helpers shared by the shell's scenario tests: finding nodes, reading their boxes, running the
// virtual clock to a point in time and picking a touch point that lies on no button.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/recording_audio.h"
#include "engine/scene/node.h"
#include "tests/support/game_test.h"

class ShellTest : public GameTest {
protected:
    // Every effect of the shell plays with loop off, pitch 1, pan 0 and gain 1.
    void SetUp() override {
        GameTest::SetUp();
        driver().audio().set_observer([](const tiara::AudioCall& c) {
            if (c.kind != tiara::AudioCall::Kind::effect) return;
            EXPECT_FALSE(c.loop) << c.file;
            EXPECT_EQ(c.pitch, 1.0f) << c.file;
            EXPECT_EQ(c.pan, 0.0f) << c.file;
            EXPECT_EQ(c.gain, 1.0f) << c.file;
        });
    }

    // The one node of the running scene showing `image` (a failure and null if not exactly one).
    tiara::Node* node(const std::string& image) {
        const std::vector<tiara::Node*> found = nodes_with(image);
        EXPECT_EQ(found.size(), 1u) << image;
        return found.size() == 1 ? found.front() : nullptr;
    }

    static tiara::Vec2 centre_of(const tiara::Node& n) {
        const tiara::Rect b = n.world_box();
        return {b.x + b.width / 2, b.y + b.height / 2};
    }

    // Steps whole frames until the game clock reaches `t` seconds.
    void run_until(double t) {
        while (driver().time() + 1e-9 < t && !driver().ended()) driver().step(1);
    }

    // The scene start time of a screen just opened with open_screen (which steps one frame).
    double opened_at() const { return tiara::Director::instance().time() - tiara::Director::instance().animation_interval(); }

    // A point inside the window that lies in none of the boxes of the nodes showing `images`.
    tiara::Vec2 point_off(const std::vector<std::string>& images) {
        std::vector<tiara::Rect> boxes;
        for (const std::string& image : images)
            for (tiara::Node* n : nodes_with(image)) boxes.push_back(n->world_box());
        for (float y = 1000; y > 0; y -= 20)
            for (float x = 10; x < 768; x += 20) {
                const tiara::Vec2 p{x, y};
                if (std::none_of(boxes.begin(), boxes.end(), [p](const tiara::Rect& b) { return b.contains(p); }))
                    return p;
            }
        ADD_FAILURE() << "no free point on screen";
        return {};
    }

    static int count(const std::vector<std::string>& list, const std::string& item) {
        return static_cast<int>(std::count(list.begin(), list.end(), item));
    }
};

// Angles compared the short way round, so that -5 and 355 are the same.
inline float angle_gap(float a, float b) {
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}
