# Run by the install (see desktop/CMakeLists.txt): installs the desktop entry
# with Exec and TryExec naming the program where this install puts it, so
# that the menu finds it whether or not its folder is on the PATH (games/
# under ~/.local, for one, is not). The prefix is known only now: cpack and
# cmake --install --prefix choose it after the build.
set(program "${CMAKE_INSTALL_PREFIX}/${merlonia_gamesdir}/merlonia")
set(exec "${program}")
if(exec MATCHES "[ \"'\\\\]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
  set(exec "\"${exec}\"")
endif()
file(READ "${merlonia_entry_source}" entry)
string(REGEX REPLACE "\nExec=merlonia" "\nExec=${exec}" entry "${entry}")
string(REGEX REPLACE "\nTryExec=merlonia\n" "\nTryExec=${program}\n" entry "${entry}")
get_filename_component(name "${merlonia_entry_source}" NAME)
set(target "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${merlonia_applicationsdir}/${name}")
message(STATUS "Installing: ${target}")
file(WRITE "${target}" "${entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${target}")
