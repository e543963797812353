# The browser build (emscripten): the engine as tiara.js and tiara.wasm, and the site around it
# (tools/site/build_site.py): build/web/site holds the page and only the files a web server
# serves, the game's images and sounds made smaller for the web and put in packs.
set(TIARA_WEB_DIR ${TIARA_ROOT}/web)
# The page's files that carry the letterbox colour (apps/CMakeLists.txt), written with it; the
# site's build takes them from here before web/.
set(coloured_dir ${CMAKE_CURRENT_BINARY_DIR}/coloured)
set(coloured_files tiara_shell.html tiara_page.css manifest.webmanifest)
set(coloured_outputs)
foreach(file IN LISTS coloured_files)
    configure_file(${TIARA_WEB_DIR}/${file} ${coloured_dir}/${file} @ONLY)
    list(APPEND coloured_outputs ${coloured_dir}/${file})
endforeach()

add_executable(tiara web/browser_main.cpp web/local_storage_settings.cpp web/page_placement.cpp
    web/page_asset_source.cpp)
target_link_libraries(tiara PRIVATE tiara_window)
set_target_properties(tiara PROPERTIES OUTPUT_NAME tiara SUFFIX .js)

# SDL built from source (not emscripten's own port) needs two JavaScript helpers that the port
# would add: one resumes the audio context on the first input, the other calls back into the wasm.
# A response file, because CMake would escape the `$` of their names twice for Ninja.
set(library_funcs ${CMAKE_CURRENT_BINARY_DIR}/library_funcs.rsp)
file(WRITE ${library_funcs} "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[\"$autoResumeAudioContext\",\"$dynCall\"]\n")

target_link_options(tiara PRIVATE
    "@${library_funcs}"
    --js-library ${TIARA_WEB_DIR}/pixel_ratio.js
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=33554432
)
set_property(TARGET tiara APPEND PROPERTY LINK_DEPENDS ${TIARA_WEB_DIR}/pixel_ratio.js)

# The page's own files beside the engine: its scripts and style, the web app manifest, the splash
# and icons. The page (tiara_shell.html) and the offline worker (service_worker.js) refer to them;
# the site's build checks that every one is referred to and every reference is one of them.
set(page_files
    tiara_loader.js
    tiara_page.js
    tiara_api.js
    player_bar.js
    ad_placement.js
    ad_slots.js
    unlock_moment.js
    parental_gate.js
    host_answers.js
    device_controls.js
    back_gesture.js
    tiara_page.css
    overlays.css
    manifest.webmanifest
    splash.png
    icons/icon-48.png
    icons/icon-192.png
    icons/icon-512.png
    icons/icon-maskable-512.png
    icons/sound-on.png
    icons/sound-off.png
    icons/camera.png
    icons/recording.png
    icons/fullscreen.png
    icons/install.png
    icons/fold.png
    icons/unlocked.png
    icons/turn-phone.png
)

option(TIARA_WEB_SITE "Write the site around the engine (build/web/site)" ON)
if(NOT TIARA_WEB_SITE)
    return()
endif()

# Debian's tools that make the web's images and sounds (tools/install_deps.sh --web).
foreach(tool python3 pngquant zopflipng compare lame esbuild)
    find_program(TIARA_${tool} ${tool} REQUIRED)
endforeach()

set(site_dir ${CMAKE_BINARY_DIR}/site)
set(site_args ${CMAKE_CURRENT_BINARY_DIR}/site.args)
list(TRANSFORM page_files PREPEND ${TIARA_WEB_DIR}/ OUTPUT_VARIABLE page_sources)
file(GLOB asset_files CONFIGURE_DEPENDS ${TIARA_ASSET_DIR}/*)
file(GLOB site_tool CONFIGURE_DEPENDS ${TIARA_ROOT}/tools/site/*.py)
set(asset_names ${TIARA_ROOT}/tools/assetgen/names.txt)
# One argument a line, for build_site.py's @FILE (the browser tests rebuild the site from it).
list(JOIN page_files "\n" page_file_lines)
file(GENERATE OUTPUT ${site_args} CONTENT "--assets
${TIARA_ASSET_DIR}
--names
${asset_names}
--page-dir
${coloured_dir}
--page-dir
${TIARA_WEB_DIR}
--engine-script
$<TARGET_FILE:tiara>
--engine-wasm
$<TARGET_FILE_DIR:tiara>/tiara.wasm
--work
${CMAKE_CURRENT_BINARY_DIR}/web_assets
--out
${site_dir}
--page-files
${page_file_lines}
")
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/site.stamp
    COMMAND ${TIARA_python3} ${TIARA_ROOT}/tools/site/build_site.py @${site_args}
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_CURRENT_BINARY_DIR}/site.stamp
    DEPENDS tiara ${site_args} ${page_sources} ${coloured_outputs} ${TIARA_WEB_DIR}/service_worker.js
            ${asset_files} ${asset_names} ${TIARA_ROOT}/tools/assetgen/manifest.py ${site_tool}
    COMMENT "The site in ${site_dir}"
    VERBATIM)
add_custom_target(tiara_site ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/site.stamp)
