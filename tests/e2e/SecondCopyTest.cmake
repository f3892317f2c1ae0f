# A second copy on a data folder another copy holds says so and touches
# nothing; the lock file left behind blocks no later start. `flock` holds the
# folder's lock the way a running copy does (the same kernel lock).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")
execute_process(COMMAND flock "${WORK}/data/tessera.lock"
    "${TESSERA}" --offscreen --data-dir "${WORK}/data" --frames 20
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT status EQUAL 3 OR NOT err MATCHES "another copy of the game is using the folder")
  message(FATAL_ERROR "a second copy: status ${status}\n${out}${err}")
endif()
file(GLOB written RELATIVE "${WORK}/data" "${WORK}/data/*")
if(NOT written STREQUAL "tessera.lock")
  message(FATAL_ERROR "the second copy wrote into the folder: ${written}")
endif()
execute_process(COMMAND "${TESSERA}" --offscreen --data-dir "${WORK}/data" --frames 60
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT status EQUAL 0 OR NOT EXISTS "${WORK}/data/cloud.sqlite")
  message(FATAL_ERROR "the next start after the lock was let go: status ${status}\n${out}${err}")
endif()
