# Run by CPack on the staged files, before it makes the .deb: Debian keeps
# the programs of section games in /usr/games. The program finds its folder
# as ../share/glimmer from there just as well.
set(_usr "${CPACK_TEMPORARY_DIRECTORY}/usr")
if(EXISTS "${_usr}/bin/glimmer")
  file(MAKE_DIRECTORY "${_usr}/games")
  file(RENAME "${_usr}/bin/glimmer" "${_usr}/games/glimmer")
  file(GLOB _left "${_usr}/bin/*")
  if(NOT _left)
    file(REMOVE_RECURSE "${_usr}/bin")
  endif()
endif()
