#include "engine/backends/sdl/gl_probe.h"

#include <cstring>
#include <initializer_list>

namespace tiara::sdl {
namespace {

// libX11 is loaded by SDL's X11 video driver already; its display handle stays opaque here.
using OpenDisplay = void* (*)(const char*);
using QueryExtension = int (*)(void*, const char*, int*, int*, int*);
using CloseDisplay = int (*)(void*);

constexpr unsigned gl_renderer_name = 0x1F01;  // GL_RENDERER
using GetString = const unsigned char* (*)(unsigned);

bool names_software_rasteriser(const char* name) {
    for (const char* known : {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader", "swrast"})
        if (std::strstr(name, known)) return true;
    return false;
}

}  // namespace

bool gl_known_to_be_software() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return false;
    void* x11 = SDL_LoadObject("libX11.so.6");
    if (!x11) return false;
    auto open = reinterpret_cast<OpenDisplay>(SDL_LoadFunction(x11, "XOpenDisplay"));
    auto query = reinterpret_cast<QueryExtension>(SDL_LoadFunction(x11, "XQueryExtension"));
    auto close = reinterpret_cast<CloseDisplay>(SDL_LoadFunction(x11, "XCloseDisplay"));
    bool software = false;
    if (void* display = open && query && close ? open(nullptr) : nullptr) {
        int opcode = 0, event = 0, error = 0;
        software = true;
        for (const char* gpu_extension : {"DRI3", "DRI2", "NV-GLX"})
            if (query(display, gpu_extension, &opcode, &event, &error)) software = false;
        close(display);
    }
    SDL_UnloadObject(x11);
    return software;
}

bool gl_renderer_is_software(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    // SDL leaves the renderer's context current once it is made.
    auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get_string ? get_string(gl_renderer_name) : nullptr;
    return name && names_software_rasteriser(reinterpret_cast<const char*>(name));
}

}  // namespace tiara::sdl
