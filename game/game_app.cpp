/*
 * Takes the application from launch to its first scene, and stops and restarts the frame loop
 * around time in the background. The launch handler needs a view before it can set the design
 * size, and it runs the loading scene before it sends the two advertisement requests and starts
 * the music.
 */
#include "game/game_app.h"

#include "engine/runtime/director.h"
#include "engine/runtime/view.h"
#include "game/lodingscreen.h"
#include "host/ad_bridge.h"

using tiara::Director;

void GameApp::init_context_attributes() {
    tiara::ContextAttributes attributes;
    attributes.red_bits = 8;
    attributes.green_bits = 8;
    attributes.blue_bits = 8;
    attributes.alpha_bits = 8;
    attributes.depth_bits = 24;
    attributes.stencil_bits = 8;
    tiara::View::set_context_attributes(attributes);
}

bool GameApp::on_launch_finished() {
    Director& director = Director::instance();
    // On a phone the host supplies the view; desktop and headless runners may not.
    if (!director.view()) director.set_view(tiara::View::create("My Game"));
    director.view()->set_design_resolution({768, 1024}, tiara::ResolutionPolicy::show_all);
    director.set_display_stats(false);
    // One sixtieth of a second, so the loop aims at 60 frames per second.
    director.set_animation_interval(0.016666668f);

    director.run_with_scene(lodingscreen::scene());

    AdBridge::Show_Banner_Top();
    AdBridge::Show_interstitial_Cross_Promotion();

    tiara::AudioEngine& audio = director.audio();
    audio.play_music("bgquorin.mp3", true);
    audio.set_music_volume(0.5f);
    audio.set_effects_volume(1.0f);
    return true;
}

void GameApp::on_enter_background() { Director::instance().stop_animation(); }

void GameApp::on_enter_foreground() { Director::instance().start_animation(); }
