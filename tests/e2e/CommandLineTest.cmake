# SPDX-FileCopyrightText: 2026-2027 The Tessera developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's command line from outside: status codes and where text goes.
function(expect args status stdoutPattern stderrPattern)
  execute_process(COMMAND "${TESSERA}" ${args} RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
  if(NOT got EQUAL status)
    message(FATAL_ERROR "tessera ${args}: status ${got}, wanted ${status}\n${out}${err}")
  endif()
  if(NOT out MATCHES "${stdoutPattern}")
    message(FATAL_ERROR "tessera ${args}: stdout does not match '${stdoutPattern}':\n${out}")
  endif()
  if(NOT err MATCHES "${stderrPattern}")
    message(FATAL_ERROR "tessera ${args}: stderr does not match '${stderrPattern}':\n${err}")
  endif()
endfunction()

expect("--no-such-flag" 2 "^$" "^tessera: unknown option '--no-such-flag'\nusage: tessera")
expect("--frames;abc" 2 "^$" "^tessera: --frames wants a positive whole number[^\n]*\nusage: tessera")
expect("--help" 0 "usage: tessera.*--screenshot FILE" "^$")
expect("--version" 0 "^tessera [0-9]+\\.[0-9]+\\.[0-9]+\n$" "^$")
# A flag where a value belongs is a missing value, and nothing is made on disk.
set(flagDir "${CMAKE_CURRENT_BINARY_DIR}/--demo")
file(REMOVE_RECURSE "${flagDir}")
expect("--data-dir;--demo" 2 "^$" "^tessera: --data-dir needs a value \\(DIR\\)\nusage: tessera")
if(EXISTS "${flagDir}")
  message(FATAL_ERROR "tessera --data-dir --demo made a folder named --demo")
endif()
