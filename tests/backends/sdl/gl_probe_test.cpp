#include "engine/backends/sdl/gl_probe.h"

#include <gtest/gtest.h>

namespace {

struct RendererName {
    const char* name;
    bool software;
};

// Renderer names as desktop GL and each browser's WebGL give them.
const RendererName renderer_names[] = {
    // Chromium's WebGL through the debug extension.
    {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader driver)", true},
    {"Google SwiftShader", true},
    {"ANGLE (NVIDIA, NVIDIA GeForce RTX 3060 (0x00002503) Direct3D11 vs_5_0 ps_5_0, D3D11)", false},
    {"ANGLE (Intel, Mesa Intel(R) UHD Graphics 620 (KBL GT2), OpenGL 4.6)", false},
    // Firefox's plain RENDERER.
    {"llvmpipe, or similar", true},
    {"Radeon R9 200 Series, or similar", false},
    {"Intel(R) HD Graphics, or similar", false},
    // Mesa's own names on the desktop.
    {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
    {"softpipe", true},
    {"Software Rasterizer", true},
    {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
    // Phones.
    {"Mali-G78", false},
    {"Adreno (TM) 650", false},
    {"Apple GPU", false},
    // A browser that masks the name and has no debug extension says nothing: not known software.
    {"?", false},
    {"WebKit WebGL", false},
};

TEST(GlProbeTest, TellsSoftwareRasterisersFromGpusByName) {
    for (const auto& [name, software] : renderer_names)
        EXPECT_EQ(tiara::sdl::names_software_rasteriser(name), software) << name;
}

}  // namespace
