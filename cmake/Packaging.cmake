# The Debian package: `cpack -G DEB` in the build folder writes
# lunova_<version>_<arch>.deb with what `cmake --install` installs under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lunova)
set(CPACK_PACKAGE_VENDOR "The Lunova developers")
set(CPACK_PACKAGE_CONTACT "The Lunova developers <maintainers@${LUNOVA_OFFICIAL_HOST}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop almanac viewer for the traditional Chinese calendar")
# Debian wants the long description in lines of under 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Lunova shows the traditional Chinese almanac (黄历) for every day from"
  "1901 to 2050: the nayin and day officer, the clash, what is suitable and"
  "what to avoid, the Peng Zu taboos, the auspicious and inauspicious"
  "deities, and the lunar date. Pick a month, a day or an activity such as"
  "a wedding, and it lists the matching days. The same program prints the"
  "almanac on the command line.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://${LUNOVA_OFFICIAL_HOST}/")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends on the libraries the executable links, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window reads the almanac through Qt's SQLite driver and draws through
# the platform plugins; both are plugins, so no linked library names them.
# The recommended packages give it a Chinese font and Qt's own texts in Chinese.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei | fonts-noto-cjk, qt6-translations-l10n")

include(CPack)
