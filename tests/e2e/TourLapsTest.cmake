# SPDX-FileCopyrightText: 2026-2027 The Tessera developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Three laps of the tour in one process, offscreen, from a fresh data folder:
# board 0, on by the completed dialog's next button to board 1, the way home
# and round again to board 2, home. Exit 0, the boards in order, the memory
# line of every lap, and the scenes in that order.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${TESSERA}" --offscreen --tour --laps 3 --frames 200000 --data-dir "${WORK}/data"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
message("${out}${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "tessera --tour --laps 3 exited with ${status}, not 0")
endif()
set(said "${out}${err}")

function(expect_said regex why)
  if(NOT said MATCHES "${regex}")
    message(FATAL_ERROR "${why}")
  endif()
endfunction()

expect_said("board 0 \\(Normal\\) completed.*board 1 \\(Normal\\) completed.*board 2 \\(Normal\\) completed"
            "the laps did not play boards 0, 1 and 2 in turn")
expect_said("memory after lap 1 of 3: [0-9.]+ MB resident \\(peak [0-9.]+ MB\\).*after lap 3 of 3.*memory at the end"
            "the laps did not say their memory")
expect_said("tour arrived home" "the last lap did not end at home")
# No board selection between the first two levels: the next button led on.
expect_said("scenes: Loading MainMenu SelectBoard BlockGame SelectBoard MainMenu SelectBoard BlockGame SelectBoard MainMenu\n"
            "the laps did not go level -> next level -> home -> level -> home")
