# The web build (emscripten, from scripts/web.sh): WebAssembly with wasm exceptions, WebGL2
# for our GL ES 3 renderer, OpenAL on WebAudio. SDL2, Bullet and Recast/Detour come from the
# prefix web.sh builds (CMAKE_FIND_ROOT_PATH), GLM and stb headers are copied there too.
#
# Emscripten 3.1.6 ships libc++ 13: the folder engine/platform/web/compat stands in for the
# headers it lacks (<coroutine>) and FloatChars.hpp, included in every file, adds the float
# std::from_chars / std::to_chars.
set(LH_WEB_COMPAT ${CMAKE_SOURCE_DIR}/engine/platform/web/compat)
include_directories(BEFORE SYSTEM ${LH_WEB_COMPAT})
add_compile_options(-fwasm-exceptions "SHELL:-include ${LH_WEB_COMPAT}/FloatChars.hpp")
add_link_options(-fwasm-exceptions)

# The GL ES and OpenAL libraries are the browser's: emcc links them by flag.
set(LH_GLESV2_LIBRARY "" CACHE STRING "" FORCE)
set(OPENAL_LIBRARY "-lopenal" CACHE STRING "" FORCE)

set(LH_WEB_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf CACHE FILEPATH
    "The font packed into the web build (where the desktop build finds it)")

function(lh_web_executable target)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sFULL_ES3=1
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sTOTAL_STACK=1048576
    -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -lidbfs.js
    "SHELL:-sEXPORTED_FUNCTIONS=_main,_lh_web_query,_lh_web_control_rect,_free"
    "SHELL:-sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString,FS"
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js"
    "SHELL:--preload-file ${LH_WEB_FONT}@${LH_WEB_FONT}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/pre.js)
endfunction()
