# SPDX-FileCopyrightText: 2026-2027 The Tessera developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the install tests: plays board 0 in Normal by itself, offscreen,
# with the program at TESSERA, from the folder WORK (nothing of the game in it).
function(play_one_level TESSERA WORK)
  execute_process(
    COMMAND "${TESSERA}" --offscreen --mode Normal --board 0 --demo --data-dir "${WORK}/data"
    WORKING_DIRECTORY "${WORK}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  if(NOT status EQUAL 0 OR NOT out MATCHES "board 0 \\(Normal\\) completed")
    message(FATAL_ERROR "${TESSERA} did not play board 0 (exit ${status}):\n${out}${err}")
  endif()
endfunction()
