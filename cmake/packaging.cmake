# The Debian package: `cpack -G DEB` in a build folder. Its library
# dependencies come from dpkg-shlibdeps, so it installs with
# `apt install ./merlonia_4.1.1_amd64.deb` on Debian 12.
set(CPACK_PACKAGE_NAME merlonia)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Merlonia developers")
set(CPACK_PACKAGE_CONTACT "The Merlonia developers <games@merlonia.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "card game: take five castles of cards down onto the stack")
set(CPACK_PACKAGE_DESCRIPTION "Merlonia is a card game for one player. Five castles of cards stand
on the table; take them down card by card onto the stack, one rank up or down
at a time, racing the round clock for runs, castle bonuses, a Hi-Lo gamble and
a place in the top-five table.")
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
# Qt's wayland platform; without it the game goes through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://merlonia.org/")
if(MERLONIA_TEST_HOOKS)
  message(STATUS "MERLONIA_TEST_HOOKS is on: a package of this build carries the test player")
endif()
include(CPack)
