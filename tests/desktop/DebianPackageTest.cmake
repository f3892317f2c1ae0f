# SPDX-FileCopyrightText: 2026-2027 The Tessera developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: made by CPack, it names the packages it needs, holds the
# installed tree under /usr, and the program extracted from it plays a level.
include(${CMAKE_CURRENT_LIST_DIR}/PlayLevel.cmake)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${CPACK}" -G DEB -B "${WORK}" --config "${BUILD}/CPackConfig.cmake"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(GLOB debs "${WORK}/*.deb")
list(LENGTH debs count)
if(NOT status EQUAL 0 OR NOT count EQUAL 1)
  message(FATAL_ERROR "cpack made ${count} packages (exit ${status}):\n${out}${err}")
endif()

execute_process(COMMAND dpkg-deb -f "${debs}" Depends OUTPUT_VARIABLE depends RESULT_VARIABLE status)
message("Depends: ${depends}")
foreach(package libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libsqlite3-0 fonts-sil-andika)
  if(NOT depends MATCHES "(^|[ ,|])${package}( |,|$)")
    message(FATAL_ERROR "the package does not depend on ${package}: ${depends}")
  endif()
endforeach()

# The fonts for Arabic and Chinese are found at run time: recommended, not required.
execute_process(COMMAND dpkg-deb -f "${debs}" Recommends OUTPUT_VARIABLE recommends)
foreach(package fonts-noto-core fonts-noto-cjk)
  if(NOT recommends MATCHES "(^|[ ,|])${package}( |,|$|\n)")
    message(FATAL_ERROR "the package does not recommend ${package}: ${recommends}")
  endif()
endforeach()

# Debian's checker finds no error in it: the copyright file, the changelog,
# the game's place and the rest of what a package owes.
if(NOT LINTIAN)
  message(FATAL_ERROR "lintian is not installed (scripts/install-deps.sh installs it)")
endif()
execute_process(COMMAND "${LINTIAN}" --fail-on error --tag-display-limit 0 "${debs}"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("lintian:\n${out}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lintian finds errors in the package (exit ${status}):\n${out}${err}")
endif()
execute_process(COMMAND dpkg-deb --fsys-tarfile "${debs}" COMMAND tar -t OUTPUT_VARIABLE listing)
if(NOT listing MATCHES "usr/share/doc/tessera/copyright")
  message(FATAL_ERROR "the package has no copyright file")
endif()

set(root "${WORK}/root")
execute_process(COMMAND dpkg-deb -x "${debs}" "${root}" RESULT_VARIABLE status)
foreach(file usr/games/tessera usr/share/applications/${APP_ID}.desktop usr/share/metainfo/${APP_ID}.metainfo.xml
             usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg usr/share/tessera/assets/boards/Board_0.json
             usr/share/man/man6/tessera.6.gz usr/share/locale/ar/LC_MESSAGES/tessera.mo
             usr/share/locale/zh_CN/LC_MESSAGES/tessera.mo)
  if(NOT EXISTS "${root}/${file}")
    message(FATAL_ERROR "the package lacks /${file}")
  endif()
endforeach()
play_one_level("${root}/usr/games/tessera" "${WORK}")
