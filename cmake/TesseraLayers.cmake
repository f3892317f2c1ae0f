# SPDX-FileCopyrightText: 2026-2027 The Tessera developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The layers are enforced by the build, not by habit.
#
# Code includes "layer/File.h". Each layer library exposes only its own folder:
# tessera_layer() builds an include root under the build tree that holds that
# one folder (as links to the sources), so a header of a layer the target does
# not link is simply not found and an upward include fails to compile.
# tessera_check_layers() then refuses, at configure time, a library of the
# tree without a layer, a layer that links a layer it may not use, a library
# other than the SDL backend that links SDL, and any target that still puts
# the whole source root on its include path.

# Which layers each layer may use. A layer always sees itself. Character,
# effects and ui stand on one level and use none of each other: what input
# can pick and a configured sound are core's, so the board picture and the
# effects need none of the game's controls.
set(TESSERA_USES_generation "")
set(TESSERA_USES_engine "")
set(TESSERA_USES_engine/headless "engine")
set(TESSERA_USES_engine/sdl "engine")
set(TESSERA_USES_core "engine")
set(TESSERA_USES_services "core;engine;generation")
set(TESSERA_USES_effects "core;engine")
set(TESSERA_USES_character "core;engine;generation")
set(TESSERA_USES_ui "services;core;engine;generation")
set(TESSERA_USES_play "ui;character;effects;services;core;engine;generation")
set(TESSERA_USES_menus "play;ui;character;effects;services;core;engine;generation")
# The automatic players (demo, tour, level launcher): test drivers that the
# program links for its flags; no shipping library links them.
set(TESSERA_USES_harness "menus;play;ui;character;effects;services;core;engine;generation")
set(TESSERA_USES_app "harness;menus;play;ui;character;effects;services;core;engine/sdl;engine/headless;engine;generation")

# Folders under src/ that are layers of their own although they sit inside another.
set(TESSERA_NESTED_LAYERS engine/sdl engine/headless)

set(TESSERA_LAYER_ROOTS "${CMAKE_BINARY_DIR}/layers")

# tessera_layer(<target> <layer>): <target> belongs to <layer> (a folder under
# src/) and exposes that folder, and only it, as "<layer>/...".
function(tessera_layer target layer)
  if(NOT DEFINED "TESSERA_USES_${layer}")
    message(FATAL_ERROR "tessera_layer(${target} ${layer}): '${layer}' is not a known layer; "
                        "add a TESSERA_USES_${layer} line to cmake/TesseraLayers.cmake")
  endif()
  string(REPLACE "/" "_" rootName "${layer}")
  set(root "${TESSERA_LAYER_ROOTS}/${rootName}")
  get_property(made GLOBAL PROPERTY "TESSERA_ROOT_MADE_${rootName}")
  if(NOT made)
    # One link per entry of the folder, leaving out layers nested inside it, so
    # the engine's root does not carry the SDL backend. The glob re-runs the
    # configure step when a file is added or removed.
    file(REMOVE_RECURSE "${root}")
    file(MAKE_DIRECTORY "${root}/${layer}")
    file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE "${CMAKE_SOURCE_DIR}/src/${layer}"
         "${CMAKE_SOURCE_DIR}/src/${layer}/*")
    foreach(entry IN LISTS entries)
      if("${layer}/${entry}" IN_LIST TESSERA_NESTED_LAYERS)
        continue()
      endif()
      file(CREATE_LINK "${CMAKE_SOURCE_DIR}/src/${layer}/${entry}" "${root}/${layer}/${entry}" SYMBOLIC)
    endforeach()
    set_property(GLOBAL PROPERTY "TESSERA_ROOT_MADE_${rootName}" TRUE)
  endif()
  target_include_directories(${target} PUBLIC "${root}")
  set_property(TARGET ${target} PROPERTY TESSERA_LAYER "${layer}")
  set_property(GLOBAL APPEND PROPERTY TESSERA_LAYER_TARGETS ${target})
endfunction()

function(tessera_collect_targets dir out)
  get_property(here DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    tessera_collect_targets("${sub}" more)
    list(APPEND here ${more})
  endforeach()
  set(${out} ${here} PARENT_SCOPE)
endfunction()

function(tessera_check_layers)
  set(problems "")
  get_property(layerTargets GLOBAL PROPERTY TESSERA_LAYER_TARGETS)
  foreach(target IN LISTS layerTargets)
    get_target_property(layer ${target} TESSERA_LAYER)
    get_target_property(links ${target} LINK_LIBRARIES)
    if(NOT links)
      continue()
    endif()
    foreach(link IN LISTS links)
      if(link MATCHES "^SDL2" AND NOT layer STREQUAL "engine/sdl")
        list(APPEND problems "${target} (${layer}) links ${link}: only the SDL backend may use SDL")
      endif()
      if(NOT TARGET "${link}")
        continue()
      endif()
      get_target_property(used "${link}" TESSERA_LAYER)
      if(used AND NOT used STREQUAL layer AND NOT used IN_LIST TESSERA_USES_${layer})
        list(APPEND problems "${target} (${layer}) links ${link} (${used}), a layer it may not use")
      endif()
    endforeach()
  endforeach()

  tessera_collect_targets("${CMAKE_SOURCE_DIR}" allTargets)
  foreach(target IN LISTS allTargets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "UTILITY")
      continue()
    endif()
    # A loadable module (a benchmark's LD_PRELOAD shim) cannot be linked by
    # anything, so it takes no part in the layers.
    if(type MATCHES "_LIBRARY$" AND NOT type STREQUAL "MODULE_LIBRARY")
      get_target_property(layer ${target} TESSERA_LAYER)
      if(NOT layer)
        list(APPEND problems "${target} is a library of this tree without a layer: call tessera_layer(${target} <layer>)")
      endif()
    endif()
    foreach(property INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES)
      get_target_property(dirs ${target} ${property})
      if(dirs)
        foreach(dir IN LISTS dirs)
          cmake_path(NORMAL_PATH dir)
          if(dir MATCHES "^${CMAKE_SOURCE_DIR}/src/?$")
            list(APPEND problems
                 "${target} puts the whole source root on its include path: a layer's library calls tessera_layer(${target} <layer>), anything else links the libraries it uses")
          endif()
        endforeach()
      endif()
    endforeach()
  endforeach()

  if(problems)
    list(REMOVE_DUPLICATES problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "The layers do not hold:\n  ${text}")
  endif()
endfunction()
