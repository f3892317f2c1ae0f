# SPDX-FileCopyrightText: 2026-2027 The Tessera developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs make_sounds into a fresh folder and compares every file with the
# committed one. Any difference fails with the file's name.
file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND "${TOOL}" "${OUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "make_sounds failed (${result})")
endif()
file(GLOB made RELATIVE "${OUT}" "${OUT}/*.wav")
if(NOT made)
  message(FATAL_ERROR "make_sounds wrote nothing")
endif()
foreach(name IN LISTS made)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUT}/${name}" "${COMMITTED}/${name}"
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "assets/sounds/${name} is not what make_sounds makes: run the 'sounds' target and commit")
  endif()
endforeach()
