# cmake -DLIST=<file of paths> -P check_core_includes.cmake
# Fails if a core file includes a header other than by core/... or ports/...:
# a bare or relative name is found beside the including file, so the core's
# include root would not keep a window or adapter header out of it.
file(STRINGS ${LIST} files)
set(bad "")
foreach(file IN LISTS files)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "\"(core|ports)/[^\"]+\"")
      string(APPEND bad "\n  ${file}: ${line}")
    endif()
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "core files must include core/... or ports/... headers only:${bad}")
endif()
