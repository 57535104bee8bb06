# `cpack` in the build tree makes quillmoss_<version>_amd64.deb from the same
# install rules: programs stripped, library dependencies found by dpkg-shlibdeps,
# and what the program loads at run time (QML modules, fonts) named by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillmoss)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle farming game in a window posing as a process monitor")
set(CPACK_PACKAGE_DESCRIPTION "Plant, water and harvest crops on a field of 24 plots, clear obstacles,
cook dishes for customers, buy upgrades and work through quests while the
farmer levels up. Crops grow on the wall clock and the world goes on while
the game is closed. Played in a small window or in a terminal, by typing or
by clicking, in English and Polish; every click has a key and a screen
reader hears the game.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Quillmoss developers <maintainers@quillmoss.org>")
# The programs stay in /usr/bin, where the README and a player look for them;
# section "games" would want them in /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://quillmoss.org)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qml6-module-qtquick, qml6-module-qtquick-window, qml6-module-qtqml-workerscript, fonts-jetbrains-mono, fonts-noto-color-emoji")
include(CPack)
