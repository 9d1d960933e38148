# An optimised build takes the hardening Debian builds its own packages
# with, as dpkg-buildflags gives it with every hardening feature on (which
# adds -z now to Debian's default): the stack protector, fortified libc
# calls, read-only relocations bound at start. The optimisation and debug
# flags stay the build type's. Debug builds go without: _FORTIFY_SOURCE needs
# optimisation, and the sanitizers check more than it does. Without
# dpkg-buildflags (not a Debian system) the build is as the compiler makes it.
if(CMAKE_BUILD_TYPE STREQUAL "Debug" OR MERLONIA_SANITIZE OR MERLONIA_FUZZ)
  return()
endif()
find_program(MERLONIA_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT MERLONIA_DPKG_BUILDFLAGS)
  return()
endif()
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  # From the source folder: the file prefix map it names makes the binaries'
  # paths the same wherever the tree was built.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                          ${MERLONIA_DPKG_BUILDFLAGS} --get ${kind}
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(g|O.*)$")
  list(JOIN flags " " flags)
  set(merlonia_hardening_${kind} "${flags}")
endforeach()
string(APPEND CMAKE_CXX_FLAGS " ${merlonia_hardening_CPPFLAGS} ${merlonia_hardening_CXXFLAGS}")
foreach(kind EXE SHARED MODULE)
  string(APPEND CMAKE_${kind}_LINKER_FLAGS " ${merlonia_hardening_LDFLAGS}")
endforeach()
message(STATUS "Hardening as dpkg-buildflags gives it: ${merlonia_hardening_CPPFLAGS} ${merlonia_hardening_CXXFLAGS} ${merlonia_hardening_LDFLAGS}")
