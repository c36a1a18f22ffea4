# The Debian package: `cpack -G DEB` in the build folder. Dependencies are
# read from the installed programs by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME stillweave)
set(CPACK_PACKAGE_VENDOR "The Stillweave developers")
set(STILLWEAVE_MAINTAINER "Stillweave developers <stillweave@example.org>"
    CACHE STRING "The Debian package's maintainer, as Name <address>")
set(CPACK_PACKAGE_CONTACT "${STILLWEAVE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "wizard that turns still images into an AVI movie")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Stillweave weaves every picture of a folder, or one picture strip cut into cells, into an "
    "AVI movie with one compressed video stream (RLE8, Motion JPEG, ZMBV, H.264 and more), "
    "at 8 bits with a palette or at 24 bits. The stillweave-cli companion makes the same "
    "movies from scripts.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its TIFF, WebP and TGA readers as plugins, which dpkg-shlibdeps cannot see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-image-formats-plugins")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)

include(CPack)
