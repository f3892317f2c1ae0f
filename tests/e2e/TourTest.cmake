# SPDX-FileCopyrightText: 2026-2027 The Tessera developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The tour through the real program, offscreen, from a fresh data folder: home,
# Normal, the next page and back, board 0, the level by itself, the completed
# dialog's menu button, home. Exit 0 and the scenes in that order. Then a tour
# asked for a board still locked ends with 1 and says why.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# Runs the tour with the extra arguments; fails unless it exits with `expected`.
function(run_tour expected)
  execute_process(COMMAND "${TESSERA}" --offscreen --tour ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
  message("${out}${err}")
  if(NOT status EQUAL ${expected})
    message(FATAL_ERROR "tessera --tour ${ARGN} exited with ${status}, not ${expected}")
  endif()
  set(said "${out}${err}" PARENT_SCOPE)
endfunction()

function(expect_said regex why)
  if(NOT said MATCHES "${regex}")
    message(FATAL_ERROR "${why}")
  endif()
endfunction()

run_tour(0 --frames 200000 --data-dir "${WORK}/data")
expect_said("tour arrived home" "the tour did not say it arrived home")
expect_said("board 0 \\(Normal\\) completed" "the tour's level was not board 0 in Normal")
expect_said("scenes: Loading MainMenu SelectBoard BlockGame SelectBoard MainMenu\n"
            "the tour did not go home -> board selection -> level -> board selection -> home")

# HardTimed is on the home screen's second page; board 7 on the second page of boards.
run_tour(1 --mode HardTimed --board 7 --data-dir "${WORK}/locked")
expect_said("board 7 is locked" "the tour did not say the board is locked")
