# SPDX-FileCopyrightText: 2026-2027 The Tessera developers
# SPDX-License-Identifier: GPL-3.0-or-later
# One catalogue against the template: it compiles with msgfmt --check, every
# message of the template is in it and translated, and none is fuzzy.
#   cmake -DPO=po/sk.po -DPOT=po/tessera.pot -DMSGFMT=... -DMSGCMP=... -P CheckCatalogue.cmake
execute_process(COMMAND ${MSGFMT} --check --statistics -o /dev/null ${PO}
                RESULT_VARIABLE status ERROR_VARIABLE said OUTPUT_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PO} does not compile:\n${said}")
endif()
if(said MATCHES "fuzzy|untranslated")
  message(FATAL_ERROR "${PO} is not complete: ${said}")
endif()
# msgcmp names each message of the template that the catalogue lacks.
execute_process(COMMAND ${MSGCMP} ${PO} ${POT} RESULT_VARIABLE status ERROR_VARIABLE missing)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PO} lacks messages of the template (run scripts/update-pot.sh and translate):\n${missing}")
endif()
message("${PO}: ${said}")
