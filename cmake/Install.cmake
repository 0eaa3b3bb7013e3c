# Installation, desktop integration and packaging:
#   cmake --install <build> [--prefix <dir>]    the program, its desktop entry, icons, the file
#                                              type of scenario files (*.mvz) and AppStream data
#   cd <build> && cpack -G DEB                 a Debian package of the same
include(GNUInstallDirs)


# The release for the AppStream data and the package: the project's version and release date.
set(MORVANE_METAINFO_RELEASES
    "  <releases>\n    <release version=\"${PROJECT_VERSION}\" date=\"${MORVANE_RELEASE_DATE}\"/>\n  </releases>")

# A web site is named only when the build has one.
set(MORVANE_METAINFO_URL "")
if(MORVANE_WEB_ADDRESS)
    set(MORVANE_METAINFO_URL "  <url type=\"homepage\">http://${MORVANE_WEB_ADDRESS}</url>")
endif()

set(_desktop_sources ${PROJECT_SOURCE_DIR}/resources/desktop)
set(_desktop_files ${CMAKE_BINARY_DIR}/desktop)
configure_file(${_desktop_sources}/morvane.desktop.in ${_desktop_files}/${MORVANE_APP_ID}.desktop @ONLY)
configure_file(${_desktop_sources}/morvane.metainfo.xml.in ${_desktop_files}/${MORVANE_APP_ID}.metainfo.xml @ONLY)
configure_file(${_desktop_sources}/morvane-mime.xml.in ${_desktop_files}/${MORVANE_APP_ID}.xml @ONLY)

# Components: "program" is the executable, "desktop" the files that make the desktop know it
# (installable alone: cmake --install <build> --component desktop).
install(TARGETS morvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
install(TARGETS morvane-desktop RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/morvane COMPONENT program)
install(FILES ${_desktop_files}/${MORVANE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        COMPONENT desktop)
install(FILES ${_desktop_files}/${MORVANE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        COMPONENT desktop)
install(FILES ${_desktop_files}/${MORVANE_APP_ID}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        COMPONENT desktop)
set(_icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${_desktop_sources}/morvane.svg DESTINATION ${_icons}/scalable/apps RENAME ${MORVANE_APP_ID}.svg
        COMPONENT desktop)
install(FILES ${_desktop_sources}/morvane-256.png DESTINATION ${_icons}/256x256/apps RENAME ${MORVANE_APP_ID}.png
        COMPONENT desktop)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/morvane.png DESTINATION ${_icons}/64x64/apps
        RENAME ${MORVANE_APP_ID}.png COMPONENT desktop)
install(FILES ${_desktop_sources}/morvane-48.png DESTINATION ${_icons}/48x48/apps RENAME ${MORVANE_APP_ID}.png
        COMPONENT desktop)

# Debian package. The Qt libraries come from dpkg-shlibdeps; the platform plugins that Qt loads
# at run time are not linked, so they are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME morvane)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "${MORVANE_DEVELOPER}")
set(CPACK_PACKAGE_CONTACT "${MORVANE_DEVELOPER}")
if(MORVANE_HELPDESK)
    set(CPACK_PACKAGE_CONTACT "${MORVANE_DEVELOPER} <${MORVANE_HELPDESK}>")
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "grazing simulation for dairy advisors and farmers")
set(CPACK_PACKAGE_DESCRIPTION "Morvane simulates one grazing rotation on one paddock and compares a reference \
situation with two alternatives: herbage, regrowth, grass intake per cow, fouled area and milk production.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
if(MORVANE_WEB_ADDRESS)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "http://${MORVANE_WEB_ADDRESS}")
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")
include(CPack)
