# SPDX-FileCopyrightText: 2026-2027 The Tessera developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A seed replays a level: two offscreen runs of one board with the same seed
# draw the same picture (pieces, their places and angles), another seed
# draws another. The data folders already hold the first play's tip as seen,
# so the pieces lie in full view.
file(REMOVE_RECURSE "${WORK}")
foreach(run "a;7" "b;7" "c;8")
  list(GET run 0 name)
  list(GET run 1 seed)
  file(WRITE "${WORK}/${name}/prefs.json" "{\"FIRST_TIME_PLAY\": 0}\n")
  execute_process(
    COMMAND "${TESSERA}" --offscreen --mode ${MODE} --board ${BOARD} --seed ${seed} --frames 90
            --data-dir "${WORK}/${name}" --screenshot "${WORK}/${name}.png"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "tessera --seed ${seed} exited with ${status}\n${out}${err}")
  endif()
  execute_process(COMMAND "${PNG_CHECK}" "${WORK}/${name}.png" 640 360 RESULT_VARIABLE blank)
  if(NOT blank EQUAL 0)
    message(FATAL_ERROR "the screenshot of run ${name} is missing or blank")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK}/a.png" "${WORK}/b.png" RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "two runs with seed 7 drew different pictures (${WORK}/a.png, b.png)")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK}/a.png" "${WORK}/c.png" RESULT_VARIABLE differ)
if(differ EQUAL 0)
  message(FATAL_ERROR "seeds 7 and 8 drew the same picture")
endif()
