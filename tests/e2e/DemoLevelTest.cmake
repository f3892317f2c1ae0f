# SPDX-FileCopyrightText: 2026-2027 The Tessera developers
# SPDX-License-Identifier: GPL-3.0-or-later
# One whole level played by the demo through the real touch path, offscreen:
# the program must exit 0, announce the completion exactly once and leave a
# real picture of the covered board.
# With INPUT, the demo plays by that way alone (keyboard, gamepad, taps).
# With SEED, it is the same level every run (an offscreen run steps a fixed
# 1/60 s a frame), so a failure shows again when run again.
set(way "")
if(DEFINED INPUT)
  set(way --input ${INPUT})
endif()
if(DEFINED SEED)
  list(APPEND way --seed ${SEED})
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
  COMMAND "${TESSERA}" --offscreen --mode ${MODE} --board ${BOARD} --demo ${way} --screenshot "${WORK}/done.png"
          --data-dir "${WORK}/data"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
message("${out}${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "tessera --demo exited with ${status}")
endif()
string(REGEX MATCHALL "completed:" announcements "${out}")
list(LENGTH announcements count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "the completion was announced ${count} times, not once")
endif()
if(NOT out MATCHES "board ${BOARD} \\(${MODE}\\) completed: score [0-9]+, [1-5] stars")
  message(FATAL_ERROR "the announcement names another level")
endif()
execute_process(COMMAND "${PNG_CHECK}" "${WORK}/done.png" 640 360 RESULT_VARIABLE blank)
if(NOT blank EQUAL 0)
  message(FATAL_ERROR "the screenshot is missing or blank")
endif()
