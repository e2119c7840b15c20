# The Debian package, made by CPack from what `cmake --install` puts in place
# (scripts/package builds the release flavour and runs it).
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "glimmer")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Glimmer team")
set(CPACK_PACKAGE_CONTACT "${GLIMMER_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual grid-puzzle game through the four seasons")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A single-player puzzle game: pick a profile and one of six characters,
choose a level on a seasonal map (57 levels, spring to winter) and walk a
grid of tiles. Collect every glimmer to open the exit gate; take coloured
keys for doors and potions for fire, water and creatures; push rocks into
water or onto fire, ride transporters, dodge patrolling creatures and undo
the last ten moves. In English, German, French, Spanish, Italian and Dutch.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${GLIMMER_PACKAGE_MAINTAINER}")
if(GLIMMER_HOMEPAGE_URL)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${GLIMMER_HOMEPAGE_URL}")
endif()
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/PackageGames.cmake")
# Folders in the package are 0755 whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
