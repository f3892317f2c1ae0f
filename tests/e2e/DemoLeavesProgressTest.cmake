# SPDX-FileCopyrightText: 2026-2027 The Tessera developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A demo without --data-dir is a show: it plays its level and exits, and the
# player's own folder (here a home of the test's) gets nothing of it.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env HOME=${WORK}/home XDG_DATA_HOME=${WORK}/home/data
          "${TESSERA}" --offscreen --mode Normal --board 0 --demo
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
message("${out}${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "tessera --demo exited with ${status}")
endif()
if(NOT out MATCHES "completed:")
  message(FATAL_ERROR "the demo did not finish its level")
endif()
file(GLOB_RECURSE written "${WORK}/home/*")
if(written)
  message(FATAL_ERROR "the demo wrote into the player's folder: ${written}")
endif()
