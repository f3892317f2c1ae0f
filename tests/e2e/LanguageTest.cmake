# The game in other languages, through the real program offscreen:
# - the pseudo-language (every message longer, accented, bracketed) over the
#   tour (home, boards, a level, its completed dialog, home) and the dialogs of
#   the home screen: no text of ours in plain English, none out of its box;
# - the language taken from LANGUAGE, LANG and the stored choice, a locale that
#   does not exist, and a damaged catalogue.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# Runs the game with the environment assignments before "--" and the arguments
# after it; sets `said` (stdout and stderr) in the caller.
function(run_game name)
  cmake_parse_arguments(PARSE_ARGV 1 RUN "" "PROGRAM" "ENV;ARGS")
  if(NOT RUN_PROGRAM)
    set(RUN_PROGRAM "${TESSERA}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LANGUAGE --unset=LC_ALL --unset=LC_MESSAGES --unset=LANG
                          ${RUN_ENV} "${RUN_PROGRAM}" --offscreen --check-text --data-dir "${WORK}/${name}" ${RUN_ARGS}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name}: exited with ${status}\n${out}${err}")
  endif()
  set(said "${out}${err}" PARENT_SCOPE)
endfunction()

function(expect_speaking name code)
  if(NOT said MATCHES "speaking ${code}\n")
    message(FATAL_ERROR "${name}: the game does not speak ${code}:\n${said}")
  endif()
endfunction()

# Every screen and dialog in the pseudo-language, each ending in a screenshot
# (kept in WORK to look at).
set(runs
  "tour|--tour --frames 200000"
  "settings|--frames 320 --press SettingsButton"
  "languages|--frames 420 --press SettingsButton,LanguageButton"
  "name|--frames 320 --press LogInButton"
  "saved|--frames 320 --press SaveButton"
  "leaderboard|--frames 320 --press LeaderboardButton"
  "profile|--frames 320 --press ProfileButton"
  "pictures|--frames 320 --press PaintButton"
  "coins|--frames 320 --press StoreButton"
  "break card|--frames 420 --press StoreButton,WatchButton"
  "timed level|--mode NormalTimed --board 3 --frames 400")
foreach(run ${runs})
  string(REPLACE "|" ";" parts "${run}")
  list(GET parts 0 name)
  list(GET parts 1 line)
  separate_arguments(args UNIX_COMMAND "${line}")
  string(REPLACE " " "_" dir "${name}")
  run_game(pseudo_${dir} ENV LANGUAGE=x-pseudo ARGS ${args} --screenshot "${WORK}/pseudo_${dir}.png")
  expect_speaking("pseudo ${name}" x-pseudo)
  # The screen was drawn: no blank frame (the break card is one colour with
  # words, so for it the picture is enough).
  set(blank 0)
  if(NOT name STREQUAL "break card")
    execute_process(COMMAND "${PNG_CHECK}" "${WORK}/pseudo_${dir}.png" 640 360 RESULT_VARIABLE blank)
  endif()
  if(NOT blank EQUAL 0 OR NOT EXISTS "${WORK}/pseudo_${dir}.png")
    message(FATAL_ERROR "pseudo ${name}: no picture of the screen was drawn")
  endif()
  if(said MATCHES "text check: (overflows|words)")
    message(FATAL_ERROR "pseudo ${name}: a text passed by the catalogue or overflowed its box:\n${said}")
  endif()
endforeach()

# Every shipped language: the densest screens (the settings, the name screen
# with its alphabet) have no text out of its box, no message the catalogue
# lacks, and no letter without a font.
foreach(lang en sk cs de fr es it pl pt_BR uk ar zh_CN)
  foreach(button SettingsButton LogInButton)
    run_game(fit_${lang}_${button} ENV LANGUAGE=${lang} ARGS --frames 320 --press ${button})
    expect_speaking("${lang} ${button}" ${lang})
    if(said MATCHES "text check: (overflows|a message)|no installed font")
      message(FATAL_ERROR "${lang}, ${button}: a text does not fit or cannot be drawn:\n${said}")
    endif()
  endforeach()
endforeach()

# And the whole tour in the longest and the right-to-left language.
foreach(lang de ar)
  run_game(tour_${lang} ENV LANGUAGE=${lang} ARGS --tour --frames 200000)
  if(said MATCHES "text check: (overflows|a message)|no installed font")
    message(FATAL_ERROR "${lang} tour: a text does not fit, is not translated or cannot be drawn:\n${said}")
  endif()
endforeach()

# Where the language comes from.
set(cases
  "slovak|LANGUAGE=sk|sk"
  "locale|LANG=de_AT.UTF-8|de"
  "first that exists|LANGUAGE=xx:uk:de,LANG=fr_FR.UTF-8|uk"
  "unknown locale|LANG=xx_YY|en"
  "arabic|LANGUAGE=ar|ar"
  "chinese|LANGUAGE=zh_CN|zh_CN")
foreach(case ${cases})
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 name)
  list(GET parts 1 env)
  list(GET parts 2 code)
  string(REPLACE "," ";" env "${env}")
  string(REPLACE " " "_" dir "${name}")
  run_game(${dir} ENV ${env} ARGS --frames 60)
  expect_speaking("${name}" ${code})
  if(said MATCHES "messages cannot be used")
    message(FATAL_ERROR "${name}: a catalogue was refused:\n${said}")
  endif()
endforeach()

# Chosen in the settings (the list's first language, English), stored, and
# kept over the system's language on the next start.
run_game(chosen ENV LANGUAGE=de ARGS --frames 520 --press SettingsButton,LanguageButton,Language)
file(READ "${WORK}/chosen/prefs.json" prefs)
if(NOT prefs MATCHES "\"LANGUAGE\": *174")
  message(FATAL_ERROR "the chosen language was not stored: ${prefs}")
endif()
run_game(chosen ENV LANGUAGE=de ARGS --frames 60)
expect_speaking("stored choice" en)
# A grown-up's set-up language wins over the child's choice, as the other set-up keys do.
run_game(chosen ENV LANGUAGE=de ARGS --frames 60 --language uk)
expect_speaking("set-up language" uk)

# A damaged catalogue: a copy of the program with its own files beside it.
file(MAKE_DIRECTORY "${WORK}/copy/locale/de/LC_MESSAGES")
file(COPY "${TESSERA}" DESTINATION "${WORK}/copy")
get_filename_component(bin "${TESSERA}" DIRECTORY)
file(CREATE_LINK "${bin}/assets" "${WORK}/copy/assets" SYMBOLIC)
file(WRITE "${WORK}/copy/locale/de/LC_MESSAGES/tessera.mo" "not a catalogue")
get_filename_component(program "${TESSERA}" NAME)
run_game(damaged PROGRAM "${WORK}/copy/${program}" ENV LANGUAGE=de ARGS --frames 60)
expect_speaking("damaged catalogue" en)
if(NOT said MATCHES "the de messages cannot be used \\([^)]*tessera.mo: not a compiled message catalogue\\); English is shown")
  message(FATAL_ERROR "the damaged catalogue was not refused clearly:\n${said}")
endif()
file(REMOVE "${WORK}/copy/locale/de/LC_MESSAGES/tessera.mo")
run_game(missing PROGRAM "${WORK}/copy/${program}" ENV LANGUAGE=de ARGS --frames 60)
expect_speaking("missing catalogue" en)
if(NOT said MATCHES "the de messages cannot be used \\(cannot open [^)]*\\); English is shown")
  message(FATAL_ERROR "the missing catalogue was not told:\n${said}")
endif()
