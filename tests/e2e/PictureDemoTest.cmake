# SPDX-FileCopyrightText: 2026-2027 The Tessera developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A saved picture played by the demo from the command line (--picture NAME):
# the program must exit 0 having covered it, keep its stars in the pictures'
# own file, and refuse a damaged picture with its name and reason.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data/pictures")
file(COPY "${PICTURE}" DESTINATION "${WORK}/data/pictures")
execute_process(
  COMMAND "${TESSERA}" --offscreen --picture CAT --mode Normal --demo --data-dir "${WORK}/data"
          --screenshot "${WORK}/done.png"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
message("${out}${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "tessera --picture CAT --demo exited with ${status}")
endif()
if(NOT out MATCHES "picture CAT \\(Normal\\) completed: score [0-9]+, [1-5] stars")
  message(FATAL_ERROR "the picture's completion was not announced")
endif()
file(READ "${WORK}/data/pictures_progress.json" progress)
if(NOT progress MATCHES "\"CAT\"")
  message(FATAL_ERROR "the picture's stars were not kept: ${progress}")
endif()

# Half a file: refused by name, the file left as it was.
file(READ "${PICTURE}" text)
string(SUBSTRING "${text}" 0 200 half)
file(WRITE "${WORK}/data/pictures/TORN.json" "${half}")
execute_process(
  COMMAND "${TESSERA}" --offscreen --picture TORN --demo --data-dir "${WORK}/data"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(status EQUAL 0 OR NOT err MATCHES "TORN: ")
  message(FATAL_ERROR "a damaged picture was not refused by name (${status}): ${err}")
endif()
file(READ "${WORK}/data/pictures/TORN.json" after)
if(NOT after STREQUAL half)
  message(FATAL_ERROR "the damaged picture was written over")
endif()
