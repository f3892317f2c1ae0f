# SPDX-FileCopyrightText: 2026-2027 The Tessera developers
# SPDX-License-Identifier: GPL-3.0-or-later
# With no home folder (HOME unset, or a file) and no --data-dir the game plays,
# says once that nothing is saved, and writes nothing: not in the folder it was
# started from, not at the root.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/cwd")
file(WRITE "${WORK}/homefile" "a file where a home folder should be")
foreach(home "--unset=HOME" "HOME=${WORK}/homefile")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_DATA_HOME ${home} "${TESSERA}" --offscreen --frames 120
    WORKING_DIRECTORY "${WORK}/cwd" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${home}: status ${status}\n${out}${err}")
  endif()
  string(REGEX MATCHALL "progress cannot be saved" told "${err}")
  list(LENGTH told times)
  if(NOT times EQUAL 1)
    message(FATAL_ERROR "${home}: the save problem was said ${times} times, not once:\n${err}")
  endif()
  file(GLOB written "${WORK}/cwd/*")
  if(written)
    message(FATAL_ERROR "${home}: files were written where the game was started: ${written}")
  endif()
endforeach()
# My pictures too: no "pictures" folder or stars file beside wherever it started.
file(MAKE_DIRECTORY "${WORK}/cwd/pictures")
file(WRITE "${WORK}/cwd/pictures/CAT.json" "a file that must not be read")
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_DATA_HOME --unset=HOME "${TESSERA}" --offscreen --pictures
    --frames 60
  WORKING_DIRECTORY "${WORK}/cwd" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT status EQUAL 0 OR err MATCHES "CAT")
  message(FATAL_ERROR "My pictures without a data folder: status ${status}\n${out}${err}")
endif()
file(GLOB written RELATIVE "${WORK}/cwd" "${WORK}/cwd/*")
if(NOT written STREQUAL "pictures")
  message(FATAL_ERROR "My pictures wrote where the game was started: ${written}")
endif()
foreach(stray "/prefs.json" "/cloud.sqlite")
  if(EXISTS "${stray}")
    message(FATAL_ERROR "${stray} exists: data was written outside any data folder")
  endif()
endforeach()
