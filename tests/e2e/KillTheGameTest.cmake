# The real game killed with SIGKILL at moments through a level that plays
# itself and saves when it is done (the store, the preferences), again and
# again on one data folder. After every kill: nothing in the folder is set
# aside, the next start says nothing was lost or unreadable, and a board once
# kept as passed stays passed (read through the game's own store, PROBE).
file(REMOVE_RECURSE "${WORK}")
set(data "${WORK}/data")
if(NOT DEFINED DELAYS)
  set(DELAYS 0.05 0.1 0.15 0.2 0.25 0.3 0.35 0.4 0.5)
endif()
set(passed FALSE)
set(kills 0)
foreach(delay IN LISTS DELAYS)
  execute_process(COMMAND timeout -s KILL ${delay} "${TESSERA}" --offscreen --data-dir "${data}" --mode Normal --board 0 --demo
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(err MATCHES "could not be read|cannot be saved|set aside|kept as")
    message(FATAL_ERROR "after ${kills} kills a start found damage:\n${err}")
  endif()
  if(status STREQUAL "137" OR status MATCHES "[Kk]illed")
    math(EXPR kills "${kills} + 1")
  endif()
  file(GLOB aside "${data}/*.broken-*" "${data}/*.unreadable-*")
  if(aside)
    message(FATAL_ERROR "killed after ${delay} s, the game set aside: ${aside}")
  endif()
  if(EXISTS "${data}/cloud.sqlite")
    execute_process(COMMAND "${PROBE}" "${data}" "${CONFIG}" RESULT_VARIABLE probed OUTPUT_VARIABLE kept ERROR_VARIABLE why)
    if(NOT probed EQUAL 0)
      message(FATAL_ERROR "killed after ${delay} s, the store cannot be read: ${why}")
    endif()
    if(kept MATCHES "NonRotatableProgress board 0: unlocked passed")
      set(passed TRUE)
    elseif(passed)
      message(FATAL_ERROR "killed after ${delay} s, board 0 is no longer kept as passed:\n${kept}")
    endif()
  endif()
endforeach()
# And a whole level after all that.
execute_process(COMMAND "${TESSERA}" --offscreen --data-dir "${data}" --mode Normal --board 0 --demo
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT status EQUAL 0 OR err MATCHES "could not be read|cannot be saved")
  message(FATAL_ERROR "the start after ${kills} kills: status ${status}\n${out}${err}")
endif()
message("${kills} kills, board 0 kept as passed before the last run: ${passed}")
