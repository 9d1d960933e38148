# The Debian package: `cpack -G DEB` in a build folder. Its library
# dependencies come from dpkg-shlibdeps, so it installs with
# `apt install ./merlonia_4.1.1_amd64.deb` on Debian 12.

# The licence, GPL-3.0-or-later, goes with every installed copy as Debian's
# machine-readable copyright file. It points at the text in common-licenses
# rather than shipping it again, as Debian asks of the GPL.
set(MERLONIA_LICENSE GPL-3.0-or-later)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/copyright @ONLY CONTENT
[[Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Merlonia

Files: *
Copyright: 2026 The Merlonia developers
License: GPL-3+
 This program is free software: you can redistribute it and/or modify
 it under the terms of the GNU General Public License as published by
 the Free Software Foundation, either version 3 of the License, or
 (at your option) any later version.
 .
 This program is distributed in the hope that it will be useful,
 but WITHOUT ANY WARRANTY; without even the implied warranty of
 MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.  See the
 GNU General Public License for more details.
 .
 You should have received a copy of the GNU General Public License
 along with this program.  If not, see <https://www.gnu.org/licenses/>.
 .
 On Debian systems, the complete text of the GNU General Public
 License version 3 can be found in "/usr/share/common-licenses/GPL-3".
]])
install(FILES ${CMAKE_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/merlonia)

set(CPACK_PACKAGE_NAME merlonia)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Merlonia developers")
# No address (see MERLONIA_MAINTAINER): lintian's malformed-contact, and the
# changelog's bogus-mail-host, are the price of not inventing one.
set(CPACK_PACKAGE_CONTACT "${MERLONIA_MAINTAINER}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "card game: take five castles of cards down onto the stack")
set(CPACK_PACKAGE_DESCRIPTION "Merlonia is a card game for one player. Five castles of cards stand
on the table; take them down card by card onto the stack, one rank up or down
at a time, racing the round clock for runs, castle bonuses, a Hi-Lo gamble and
a place in the top-five table.

Merlonia is free software under the GNU General Public License, version 3
or later (${MERLONIA_LICENSE}).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Every window names Liberation Sans (Arial's metrics), so the font is a
# dependency, not a recommendation: without it the captions would take
# whatever face the machine has and run into their buttons' edges.
# dpkg-shlibdeps adds the libraries to this list.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
# A Wayland session (Debian's GNOME and KDE) runs the game natively with
# Qt's wayland platform; without it the game goes through XWayland. The two
# card deck packages bring the decks a player can choose (libqt6svg6, which
# draws them, comes in through dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, kdegames-card-data-kf5, gnome-cards-data")
if(MERLONIA_TEST_HOOKS)
  message(STATUS "MERLONIA_TEST_HOOKS is on: a package of this build carries the test player")
endif()
# An install that strips (cpack, cmake --install --strip) takes the
# compiler's version notes out too, as Debian's own packages do: they are no
# use to the program and differ from compiler to compiler.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  foreach(file [[${MERLONIA_INSTALL_GAMESDIR}/merlonia]] [[${MERLONIA_INSTALL_GAMESDIR}/merlonia-solve]]
               [[${MERLONIA_INSTALL_MODULEDIR}/merlonia_sound.so]] [[${MERLONIA_INSTALL_MODULEDIR}/merlonia_print.so]])
    execute_process(COMMAND [[${CMAKE_OBJCOPY}]] --remove-section=.comment \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${file}\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endif()")
include(CPack)
