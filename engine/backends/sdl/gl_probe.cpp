#include "engine/backends/sdl/gl_probe.h"

#include <cstring>
#include <initializer_list>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

#include "engine/core/log.h"
#endif

namespace tiara::sdl {
namespace {

#if defined(__EMSCRIPTEN__)
// The renderer behind the page's WebGL as the browser names it, into `name`: "" when the page has
// no WebGL, "?" when the browser does not say. Firefox names it plainly (and deprecates the debug
// extension); Chromium and Safari mask the plain names with their own ("WebKit", "WebKit WebGL"),
// so a renderer's name that begins with the vendor's is read from the extension instead. A canvas
// of its own, so that the page's canvas is free to take whichever context the renderer wants.
EM_JS(void, page_webgl_renderer, (char* name, int size), {
    let text = "";
    try {
        const gl = document.createElement('canvas').getContext('webgl');
        if (gl) {
            const vendor = String(gl.getParameter(gl.VENDOR) || "");
            text = String(gl.getParameter(gl.RENDERER) || "");
            if (text === "" || (vendor !== "" && text.startsWith(vendor))) {
                const info = gl.getExtension('WEBGL_debug_renderer_info');
                text = info ? String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL)) : "?";
            }
            const lose = gl.getExtension('WEBGL_lose_context');
            if (lose) lose.loseContext();
        }
    } catch (e) {
        text = "";
    }
    stringToUTF8(text, name, size);
});
#else
// libX11 is loaded by SDL's X11 video driver already; its display handle stays opaque here.
using OpenDisplay = void* (*)(const char*);
using QueryExtension = int (*)(void*, const char*, int*, int*, int*);
using CloseDisplay = int (*)(void*);
#endif

constexpr unsigned gl_renderer_name = 0x1F01;  // GL_RENDERER
using GetString = const unsigned char* (*)(unsigned);

}  // namespace

bool names_software_rasteriser(std::string_view name) {
    for (std::string_view known : {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader", "swrast"})
        if (name.find(known) != std::string_view::npos) return true;
    return false;
}

#if defined(__EMSCRIPTEN__)
bool gl_known_to_be_software() {
    char name[256] = {};
    page_webgl_renderer(name, sizeof name);
    if (name[0] != '\0') return names_software_rasteriser(name);
    log_problem("renderer", "webgl", "the page has no WebGL; the engine draws the canvas itself");
    return true;
}
#else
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
#endif

bool gl_renderer_is_software(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    // SDL leaves the renderer's context current once it is made.
    auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get_string ? get_string(gl_renderer_name) : nullptr;
    return name && names_software_rasteriser(reinterpret_cast<const char*>(name));
}

}  // namespace tiara::sdl
