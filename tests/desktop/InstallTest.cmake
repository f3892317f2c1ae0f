# SPDX-FileCopyrightText: 2026-2027 The Tessera developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake --install into a fresh prefix: every file lands where desktops look for
# it, the desktop entry and the metainfo pass their validators, and the
# installed program plays a level from a folder that holds nothing of the game.
include(${CMAKE_CURRENT_LIST_DIR}/PlayLevel.cmake)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(prefix "${WORK}/prefix")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${prefix}"
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${err}")
endif()

set(expected
  games/tessera
  share/tessera/assets/boards/Board_0.json
  share/tessera/assets/boards/Board_47.json
  share/applications/${APP_ID}.desktop
  share/metainfo/${APP_ID}.metainfo.xml
  share/man/man6/tessera.6.gz
  share/icons/hicolor/scalable/apps/${APP_ID}.svg
  share/locale/sk/LC_MESSAGES/tessera.mo
  share/locale/ar/LC_MESSAGES/tessera.mo
  share/locale/zh_CN/LC_MESSAGES/tessera.mo)
foreach(size 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(file IN LISTS expected)
  if(NOT EXISTS "${prefix}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

# The entry must start the installed program and name the installed icon.
file(READ "${prefix}/share/applications/${APP_ID}.desktop" entry)
foreach(line "Exec=tessera\n" "Icon=${APP_ID}\n" "Categories=Game;KidsGame;LogicGame;\n")
  string(FIND "${entry}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks ${line}")
  endif()
endforeach()

# Both speak the game's languages.
file(READ "${prefix}/share/metainfo/${APP_ID}.metainfo.xml" metainfo)
foreach(said "Comment[sk]=Ťahaj dieliky" "GenericName[zh_CN]=拼图游戏" "Comment[ar]=")
  string(FIND "${entry}" "${said}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks the translation ${said}")
  endif()
endforeach()
foreach(said "<summary xml:lang=\"de\">Bedecke das Bild" "<p xml:lang=\"uk\">" "<caption xml:lang=\"ar\">")
  string(FIND "${metainfo}" "${said}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the metainfo lacks the translation ${said}")
  endif()
endforeach()

foreach(check "desktop-file-validate;${prefix}/share/applications/${APP_ID}.desktop"
              "appstreamcli;validate;--no-net;${prefix}/share/metainfo/${APP_ID}.metainfo.xml")
  list(GET check 0 tool)
  find_program(found_${tool} ${tool})
  if(NOT found_${tool})
    message(FATAL_ERROR "${tool} is missing (scripts/install-deps.sh installs it)")
  endif()
  execute_process(COMMAND ${check} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${tool} refuses the installed file:\n${out}${err}")
  endif()
endforeach()

play_one_level("${prefix}/games/tessera" "${WORK}")

# The installed program finds its catalogues under share/locale.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LANGUAGE=sk "${prefix}/games/tessera" --offscreen --frames 30 --check-text
                        --data-dir "${WORK}/data"
  WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT status EQUAL 0 OR NOT out MATCHES "speaking sk\n")
  message(FATAL_ERROR "the installed program does not speak Slovak (exit ${status}):\n${out}${err}")
endif()

# A copy of the program away from both the prefix and the build tree finds no
# files: it must say so and stop, not fall back to the source tree.
file(COPY "${prefix}/games/tessera" DESTINATION "${WORK}/alone")
execute_process(COMMAND "${WORK}/alone/tessera" --offscreen --frames 1 --data-dir "${WORK}/data"
  WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT status EQUAL 1 OR NOT err MATCHES "the game's files are missing; looked in:")
  message(FATAL_ERROR "a lone program should stop with a clear message (exit ${status}):\n${out}${err}")
endif()
