# The program as it is installed on a Linux desktop: the binary, its menu entry, its icon in the hicolor
# theme and its AppStream description, and a Debian package of them through CPack.
include(GNUInstallDirs)

set(PALVARO_UITGAVEDATUM 2026-12-20)
set(PALVARO_WEBADRES "https://palvaro.be")

# The PNG sizes drawn from the one SVG at build time, so the two never differ.
add_executable(palvaro_iconenmaker ${CMAKE_CURRENT_LIST_DIR}/Iconenmaker.cpp)
target_link_libraries(palvaro_iconenmaker PRIVATE Qt6::Gui Qt6::Svg palvaro_opties)
set(icoonsvg ${CMAKE_CURRENT_LIST_DIR}/iconen/be.palvaro.Palvaro.svg)
set(iconenmap ${CMAKE_BINARY_DIR}/pakket/iconen)
set(iconmaten 16 24 32 48 64 128 256 512)
set(iconen "")
foreach(maat ${iconmaten})
  list(APPEND iconen ${iconenmap}/${maat}x${maat}/be.palvaro.Palvaro.png)
endforeach()
add_custom_command(OUTPUT ${iconen}
  COMMAND palvaro_iconenmaker ${icoonsvg} ${iconenmap}
  DEPENDS palvaro_iconenmaker ${icoonsvg}
  COMMENT "Het icoon van Palvaro in zijn maten")
add_custom_target(palvaro_iconen ALL DEPENDS ${iconen})
# Built with the program, so that `cmake --install` and `cpack` after scripts/start.sh (which builds
# only the program) find every file they take.
add_dependencies(palvaro palvaro_iconen)

configure_file(${CMAKE_CURRENT_LIST_DIR}/be.palvaro.Palvaro.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/pakket/be.palvaro.Palvaro.metainfo.xml @ONLY)

install(TARGETS palvaro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS Cascademodule LIBRARY DESTINATION ${PALVARO_BIBMAP})
# The web view's library (Tarsendo/CMakeLists.txt), loaded from the same folder when a page is shown.
if(TARGET Webweergavemodule)
  install(TARGETS Webweergavemodule LIBRARY DESTINATION ${PALVARO_BIBMAP})
endif()
# The module libraries that are shared libraries: all of them in the tests' build, else the cloud's
# and its backend's (Wolk/CMakeLists.txt).
get_property(modules GLOBAL PROPERTY PALVARO_MODULES)
if(NOT PALVARO_GEDEELD)
  set(modules Wolk Wolknetwerk)
endif()
install(TARGETS ${modules} LIBRARY DESTINATION ${PALVARO_BIBMAP})
# Each file names where its own libraries lie: the binary the library folder, the libraries their own.
set_target_properties(palvaro PROPERTIES INSTALL_RPATH "$ORIGIN/../${PALVARO_BIBMAP}")
set_target_properties(${modules} PROPERTIES INSTALL_RPATH "$ORIGIN")
install(FILES ${CMAKE_CURRENT_LIST_DIR}/be.palvaro.Palvaro.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/pakket/be.palvaro.Palvaro.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${icoonsvg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(maat ${iconmaten})
  install(FILES ${iconenmap}/${maat}x${maat}/be.palvaro.Palvaro.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${maat}x${maat}/apps)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME palvaro)
set(CPACK_PACKAGE_VENDOR Palvaro)
set(CPACK_PACKAGE_CONTACT "Palvaro <hulp@palvaro.be>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "De administratie van je lessen aan de academie")
set(CPACK_PACKAGE_HOMEPAGE_URL ${PALVARO_WEBADRES})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The program's own libraries are in the package: dpkg-shlibdeps looks for them there.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/Beeld ${CMAKE_BINARY_DIR}/Wolk)
# What the program loads at run time rather than links: the platform, image and SQLite plug-ins, the
# SVG icons, Qt's Dutch translations, the fonts the interface draws with, the face detector's data and
# the browser engine's own process (QtWebEngineProcess), which the web view's library starts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, libqt6sql6-sqlite, libqt6svg6, qt6-image-formats-plugins, qt6-translations-l10n, fonts-noto-core, fonts-noto-color-emoji, opencv-data")
if(TARGET Webweergavemodule)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libqt6webenginecore6-bin")
endif()
# FFmpeg's libraries, which Geluid loads at the first sound (Geluid/Ffmpeglader.cpp) instead of linking
# them: one package per library, named after its soname's major version as Debian names them.
pkg_check_modules(PAKKET_FFMPEG REQUIRED libavformat libavcodec libavutil libswresample)
foreach(bibliotheek avformat avcodec avutil swresample)
  string(REGEX MATCH "^[0-9]+" hoofdversie "${PAKKET_FFMPEG_lib${bibliotheek}_VERSION}")
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", lib${bibliotheek}${hoofdversie}")
endforeach()
include(CPack)
