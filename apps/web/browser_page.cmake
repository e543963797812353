# The browser build (emscripten): tiara.html on our own page (web/), with tiara.js, tiara.wasm and
# tiara.data (the assets, mounted at /assets) beside it, and the page's files copied next to them.
set(TIARA_WEB_DIR ${TIARA_ROOT}/web)
# The page's files that carry the letterbox colour (apps/CMakeLists.txt), written with it.
set(shell_file ${CMAKE_CURRENT_BINARY_DIR}/tiara_shell.html)
configure_file(${TIARA_WEB_DIR}/tiara_shell.html ${shell_file} @ONLY)
set(coloured_files tiara_page.css manifest.webmanifest)
foreach(file IN LISTS coloured_files)
    configure_file(${TIARA_WEB_DIR}/${file} ${CMAKE_CURRENT_BINARY_DIR}/${file} @ONLY)
endforeach()

add_executable(tiara web/browser_main.cpp web/local_storage_settings.cpp web/page_placement.cpp)
target_link_libraries(tiara PRIVATE tiara_window)
set_target_properties(tiara PROPERTIES OUTPUT_NAME tiara SUFFIX .html)

# SDL built from source (not emscripten's own port) needs two JavaScript helpers that the port
# would add: one resumes the audio context on the first input, the other calls back into the wasm.
# A response file, because CMake would escape the `$` of their names twice for Ninja.
set(library_funcs ${CMAKE_CURRENT_BINARY_DIR}/library_funcs.rsp)
file(WRITE ${library_funcs} "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[\"$autoResumeAudioContext\",\"$dynCall\"]\n")

target_link_options(tiara PRIVATE
    "@${library_funcs}"
    --shell-file ${shell_file}
    --js-library ${TIARA_WEB_DIR}/pixel_ratio.js
    --preload-file ${TIARA_ASSET_DIR}@/assets
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=33554432
    # Debian's emscripten crashes in its HTML minifier.
    -sMINIFY_HTML=0
)
set_property(TARGET tiara APPEND PROPERTY LINK_DEPENDS ${shell_file} ${TIARA_WEB_DIR}/pixel_ratio.js)

# The rest of the page: its scripts, the offline worker, icons.
set(page_files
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
    overlays.css
    service_worker.js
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
set(page_outputs)
foreach(file IN LISTS page_files)
    add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${file}
        COMMAND ${CMAKE_COMMAND} -E copy ${TIARA_WEB_DIR}/${file} ${CMAKE_CURRENT_BINARY_DIR}/${file}
        DEPENDS ${TIARA_WEB_DIR}/${file})
    list(APPEND page_outputs ${CMAKE_CURRENT_BINARY_DIR}/${file})
endforeach()
add_custom_target(tiara_page ALL DEPENDS ${page_outputs})
