# The installed game finds its assets relative to its own program, so the prefix can be chosen late and moved.
include(GNUInstallDirs)

set(installedAssets ${CMAKE_INSTALL_DATADIR}/hollowkite)
file(RELATIVE_PATH assetsFromProgram ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/hollowkite)
set_source_files_properties(src/platform/folders.cpp PROPERTIES COMPILE_DEFINITIONS
    "HOLLOWKITE_INSTALLED_ASSETS=\"${assetsFromProgram}\";HOLLOWKITE_SOURCE_ASSETS=\"${PROJECT_SOURCE_DIR}/assets\"")

install(TARGETS hollowkite)
install(DIRECTORY assets/ DESTINATION ${installedAssets})
install(FILES cmake/hollowkite.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/art/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME hollowkite.svg)
