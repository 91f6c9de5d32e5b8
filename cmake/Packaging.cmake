# The Debian package: `cpack -G DEB` in the build folder writes
# lunova_<version>_<arch>.deb with what `cmake --install` installs under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lunova)
set(CPACK_PACKAGE_VENDOR "${LUNOVA_AUTHORS}")
set(CPACK_PACKAGE_CONTACT "${LUNOVA_AUTHORS} <maintainers@${LUNOVA_OFFICIAL_HOST}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop almanac viewer for the traditional Chinese calendar")
# Debian wants the long description in lines of under 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Lunova shows the traditional Chinese almanac (黄历) for every day from"
  "1900 to 2100: the nayin and day officer, the clash, what is suitable and"
  "what to avoid, the Peng Zu taboos, the auspicious and inauspicious"
  "deities, and the lunar date. Pick a month, a day or an activity such as"
  "a wedding, and it lists the matching days. The same program prints the"
  "almanac on the command line.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${LUNOVA_HOME_PAGE}")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends on the libraries the executable links, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window draws through Qt's platform plugins, which no linked library names.
# OpenCC reads its dictionaries, for Traditional characters, from
# libopencc-data. The recommended packages give it a Chinese font, Qt's own texts in Chinese, and
# Qt's Wayland platform plugin, which a session without X needs and qt6-qpa-plugins lacks.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libopencc-data")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei | fonts-noto-cjk, qt6-translations-l10n, qt6-wayland")

# What Debian asks of a package beyond what `cmake --install` gives: the
# copyright file (machine-readable), the changelog, gzipped manual pages and
# stripped executables, and lintian's overrides. The files are written here;
# DebianFiles.cmake puts them in place, and strips, once CPack has installed
# what it packs.
set(debian ${PROJECT_BINARY_DIR}/debian)
# A licence's terms go below its name, each line after a blank.
string(JOIN "\n " license_terms ${LUNOVA_LICENSE_TERMS})
string(JOIN "\n " metainfo_license_terms ${LUNOVA_METAINFO_LICENSE_TERMS})
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/copyright.in ${debian}/copyright @ONLY)

# The changelog's one entry, this version's, from its release notes: each an
# item ("  * ") in lines of at most 78 bytes, and so of no more columns,
# continued after four blanks.
set(changelog_lines "")
foreach(note IN LISTS LUNOVA_RELEASE_NOTES)
  string(REPLACE " " ";" words "${note}")
  set(line "  *")
  set(bare TRUE)
  foreach(word IN LISTS words)
    string(LENGTH "${line} ${word}" length)
    if(length GREATER 78 AND NOT bare)
      list(APPEND changelog_lines "${line}")
      set(line "   ")
    endif()
    string(APPEND line " ${word}")
    set(bare FALSE)
  endforeach()
  list(APPEND changelog_lines "${line}")
endforeach()
string(JOIN "\n" changelog_items ${changelog_lines})
# The release day at midnight UTC, as Debian's changelogs write the time (RFC 5322).
execute_process(COMMAND date --utc --rfc-email --date ${LUNOVA_RELEASE_DATE}
  OUTPUT_VARIABLE changelog_date OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${debian}/changelog @ONLY)

configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/lintian-overrides ${debian}/lintian-overrides COPYONLY)

set(CPACK_LUNOVA_DEBIAN_FILES ${debian})
set(CPACK_LUNOVA_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianFiles.cmake)

include(CPack)
