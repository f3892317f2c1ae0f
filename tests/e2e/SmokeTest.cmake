# SPDX-FileCopyrightText: 2026-2027 The Tessera developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program offscreen for 240 frames (four seconds of game time)
# and checks that the home screen was reached and a real picture was written.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
  COMMAND "${TESSERA}" --offscreen --frames 240 --screenshot "${WORK}/menu.png" --data-dir "${WORK}/data"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
message("${out}${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "tessera exited with ${status}")
endif()
if(NOT out MATCHES "scenes: Loading MainMenu")
  message(FATAL_ERROR "the loading screen did not lead to MainMenu")
endif()
execute_process(COMMAND "${PNG_CHECK}" "${WORK}/menu.png" 640 360 RESULT_VARIABLE blank)
if(NOT blank EQUAL 0)
  message(FATAL_ERROR "the screenshot is missing or blank")
endif()
