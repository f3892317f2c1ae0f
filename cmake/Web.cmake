# The browser build (configured with emcmake). The libraries come from the web
# dependency cache that scripts/web-deps.sh fills, named by TESSERA_WEB_DEPS and
# linked by full path: the compiler's own ports would try to download them.
set(TESSERA_WEB_DEPS "" CACHE PATH "Folder made by scripts/web-deps.sh")
set(TESSERA_WEB_FONTS "" CACHE PATH "Folder with the fonts the page carries (Regular and Bold)")
if(NOT EXISTS "${TESSERA_WEB_DEPS}/.complete")
  message(FATAL_ERROR "TESSERA_WEB_DEPS must name a finished folder of scripts/web-deps.sh")
endif()
set(_web_inc "${TESSERA_WEB_DEPS}/include")
set(_web_lib "${TESSERA_WEB_DEPS}/lib")

# A small package file per library, so the folders' usual find_package calls work unchanged.
function(tessera_web_package package target)
  set(dir "${CMAKE_BINARY_DIR}/web-packages/${package}")
  set(libs)
  foreach(name IN LISTS ARGN)
    if(NOT EXISTS "${_web_lib}/lib${name}.a")
      message(FATAL_ERROR "${_web_lib}/lib${name}.a is missing: rebuild the web dependencies")
    endif()
    list(APPEND libs "${_web_lib}/lib${name}.a")
  endforeach()
  file(WRITE "${dir}/${package}Config.cmake"
    "if(NOT TARGET ${target})\n"
    "  add_library(${target} INTERFACE IMPORTED)\n"
    "  set_target_properties(${target} PROPERTIES\n"
    "    INTERFACE_INCLUDE_DIRECTORIES \"${_web_inc};${_web_inc}/SDL2\"\n"
    "    INTERFACE_LINK_LIBRARIES \"${libs}\")\n"
    "endif()\n")
  set(${package}_DIR "${dir}" CACHE PATH "" FORCE)
endfunction()
tessera_web_package(SDL2 SDL2::SDL2 SDL2)
tessera_web_package(SDL2_image SDL2_image::SDL2_image SDL2_image)
tessera_web_package(SDL2_ttf SDL2_ttf::SDL2_ttf SDL2_ttf freetype harfbuzz)
tessera_web_package(SDL2_mixer SDL2_mixer::SDL2_mixer SDL2_mixer)
tessera_web_package(nlohmann_json nlohmann_json::nlohmann_json)
set(SQLite3_INCLUDE_DIR "${_web_inc}" CACHE PATH "" FORCE)
set(SQLite3_LIBRARY "${_web_lib}/libsqlite3.a" CACHE FILEPATH "" FORCE)

# Every object shares one memory with the game's threads; the game throws.
# The standard library here still keeps coroutines under experimental.
add_compile_options(-pthread -fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-pthread -fexceptions)
# The files the program reads from its assets folder (the catalogues lie beside it, in
# /locale); the data folder lives in the browser.
add_compile_definitions(TESSERA_ASSETS_AT="/assets")

# The program: main() runs on a worker thread of its own, so the game's loop,
# threads and pacing run as on the desktop (the page needs cross-origin
# isolation for that: web/sw.js gives it). Its files are packed beside it.
function(tessera_web_program target)
  set(fonts)
  foreach(face Regular Bold)
    if(NOT EXISTS "${TESSERA_WEB_FONTS}/Andika-${face}.ttf")
      message(FATAL_ERROR "TESSERA_WEB_FONTS must hold Andika-${face}.ttf")
    endif()
    list(APPEND fonts "SHELL:--preload-file ${TESSERA_WEB_FONTS}/Andika-${face}.ttf@/usr/share/fonts/truetype/andika/Andika-${face}.ttf")
  endforeach()
  # SDL's audio on the page's thread calls these; named in a file, as "$" does not survive the build tools.
  set(funcs "${CMAKE_BINARY_DIR}/web-library-functions.json")
  file(WRITE "${funcs}" "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
  target_link_options(${target} PRIVATE
    -sPROXY_TO_PTHREAD -sEXIT_RUNTIME=1 -sPTHREAD_POOL_SIZE=6 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
    -sTOTAL_STACK=8388608 -sDEFAULT_PTHREAD_STACK_SIZE=4194304 -sENVIRONMENT=web,worker
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${funcs}" -Wno-pthreads-mem-growth
    -lidbfs.js "SHELL:--post-js ${CMAKE_SOURCE_DIR}/web/storage.js"
    "SHELL:--preload-file ${TESSERA_ASSETS_DIR}@/assets" "SHELL:--preload-file ${TESSERA_LOCALE_DIR}@/locale" ${fonts})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${CMAKE_SOURCE_DIR}/web/storage.js")
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
endfunction()
