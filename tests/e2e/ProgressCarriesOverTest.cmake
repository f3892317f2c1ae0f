# SPDX-FileCopyrightText: 2026-2027 The Tessera developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Two demo levels in one data folder: the first records board 0 and unlocks
# board 1, the second starts from that and adds board 1. What is kept is read
# back through the game's own store and decoder (PROBE), not by this script.
file(REMOVE_RECURSE "${WORK}")
set(data "${WORK}/data")

function(play board)
  execute_process(
    COMMAND "${TESSERA}" --offscreen --data-dir "${data}" --mode Normal --board ${board} --demo
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
  message("${out}${err}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the demo of board ${board} exited with ${status}")
  endif()
endfunction()

function(probe result)
  execute_process(COMMAND "${PROBE}" "${data}" "${CONFIG}" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message("kept:\n${out}${err}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the probe exited with ${status}")
  endif()
  set(${result} "${out}" PARENT_SCOPE)
endfunction()

function(expect text pattern why)
  if(NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "${why}")
  endif()
endfunction()

play(0)
probe(first)
expect("${first}" "^Coins 100\n" "the coins are not the first-run 100")
expect("${first}" "NonRotatableProgress board 0: unlocked passed score [1-9][0-9]* stars [1-5]\n" "board 0 is not kept as passed")
expect("${first}" "NonRotatableProgress board 1: unlocked score 0 stars 0\n" "board 1 is not unlocked, or more than unlocked")
string(REGEX MATCHALL "NonRotatableProgress board" touched "${first}")
list(LENGTH touched count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "${count} Normal boards were touched, not 2")
endif()
string(REGEX MATCH "board 0: [^\n]*" board0 "${first}")

play(1)
probe(second)
expect("${second}" "^Coins 100\n" "the coins changed")
expect("${second}" "${board0}\n" "the second run lost or changed board 0")
expect("${second}" "NonRotatableProgress board 1: unlocked passed score [1-9][0-9]* stars [1-5]\n" "board 1 is not kept as passed")
expect("${second}" "NonRotatableProgress board 2: unlocked score 0 stars 0\nRotatable" "board 2 is not the one unlocked next")
# Every mode is saved together; the other three keep their first-run records.
foreach(other Rotatable NonRotatableTimed RotatableTimed)
  string(REGEX MATCHALL "\n${other}Progress [^\n]*" lines "${second}")
  if(NOT lines STREQUAL "\n${other}Progress board 0: unlocked score 0 stars 0")
    message(FATAL_ERROR "${other}Progress changed though only Normal levels were played")
  endif()
endforeach()
