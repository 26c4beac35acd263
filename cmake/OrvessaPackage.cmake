# The Debian package, built by `cpack` in a build tree configured with the prefix it installs
# to (-DCMAKE_INSTALL_PREFIX=/usr): the player finds its files at the paths compiled into it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvessa)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Orvessa developers <orvessa@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "player for multimedia presentations made for Windows")
set(CPACK_PACKAGE_DESCRIPTION
    "Orvessa plays presentation programs written for Windows (pages, scripts,\n"
    "sound, video, web and Flash panes) on Linux: from the file itself, from a\n"
    "copied or mounted disc, or from an ISO 9660 disc image. It also prints a\n"
    "presentation's project, extracts its files and packs new presentations.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the libraries it links do not pull in: the plug-ins, fonts and libraries the player loads
# by name (libcurl, libarchive and libcrypto on first use).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-wine, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, xdg-utils, libcurl4, libarchive13, libssl3, libsqlite3-0")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "gstreamer1.0-plugins-ugly, gstreamer1.0-plugins-bad, gstreamer1.0-libav, gstreamer1.0-pulseaudio, timgm6mb-soundfont, eject")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The documents every Debian package carries.
set(package_doc ${PROJECT_BINARY_DIR}/package-doc)
string(TIMESTAMP changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE ${package_doc}/changelog
     "orvessa (${PROJECT_VERSION}) unstable; urgency=medium\n\n"
     "  * Built from the source tree.\n\n"
     " -- ${CPACK_PACKAGE_CONTACT}  ${changelog_date}\n")
add_custom_command(
  OUTPUT ${package_doc}/changelog.gz
  COMMAND gzip -n -9 -f -k ${package_doc}/changelog
  DEPENDS ${package_doc}/changelog
  VERBATIM)
add_custom_target(orvessa_package_doc ALL DEPENDS ${package_doc}/changelog.gz)
install(FILES ${package_doc}/changelog.gz ${PROJECT_SOURCE_DIR}/data/doc/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orvessa)

include(CPack)
