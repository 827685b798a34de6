# The Debian package: what `cmake --install` lays out under /usr, with the
# dependencies dpkg-shlibdeps reads from the binaries.
install(FILES copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME tumbix)
set(TUMBIX_CHANGELOG ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(
  OUTPUT ${TUMBIX_CHANGELOG}
  COMMAND gzip -9 -n -c ${CMAKE_CURRENT_SOURCE_DIR}/changelog > ${TUMBIX_CHANGELOG}
  DEPENDS changelog
  VERBATIM)
add_custom_target(tumbix_changelog ALL DEPENDS ${TUMBIX_CHANGELOG})
add_dependencies(tumbix_installable tumbix_changelog)
install(FILES ${TUMBIX_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tumbix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Tumbix developers <developers@tumbix.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D puzzle game: roll a ball across cube blocks to the goal")
set(CPACK_PACKAGE_DESCRIPTION "\
Tumbix is a single-player 3D puzzle game. The player steers a ball across
a world of cube blocks to a goal: the ball walks cell by cell or jumps one
cell over, falls under gravity and bounces off blocks. Red blocks break
after two knocks, green blocks slide when pushed, blue blocks are
elevators.
.
The package also holds the tools for making stages: tumbix-stage
(compile, print and check stage files), tumbix-sim (play the game logic
from a script) and tumbix-solve (find a stage's shortest solution).")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
