# SPDX-FileCopyrightText: 2026-2027 The Tessera developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Bad level arguments are refused with status 2 and a message naming them.
foreach(args "--mode;Easy" "--board;48" "--board;-1" "--board;x" "--mode")
  execute_process(COMMAND "${TESSERA}" --offscreen ${args} RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err
                  TIMEOUT 30)
  if(NOT got EQUAL 2)
    message(FATAL_ERROR "tessera ${args}: status ${got}, wanted 2\n${out}${err}")
  endif()
  if(NOT err MATCHES "^tessera: --(mode|board)")
    message(FATAL_ERROR "tessera ${args}: stderr does not name the argument:\n${err}")
  endif()
endforeach()
