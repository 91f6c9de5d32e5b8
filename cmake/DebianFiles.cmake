# Run by CPack once it has installed what it packs into its staging folder
# (CPACK_PRE_BUILD_SCRIPTS): adds what Debian asks of a package beyond what
# `cmake --install` gives, which a plain install does without. The copyright
# file and the changelog are written at configure time (Packaging.cmake).
set(usr ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(doc ${usr}/share/doc/${CPACK_PACKAGE_NAME})
set(readable OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(searchable ${readable} OWNER_EXECUTE GROUP_EXECUTE WORLD_EXECUTE)

# gzip -9n: the best compression, and neither name nor time in the header, so
# that the same files make the same package.
function(gzip from to)
  execute_process(COMMAND gzip -9n -c ${from} OUTPUT_FILE ${to} COMMAND_ERROR_IS_FATAL ANY)
  file(CHMOD ${to} PERMISSIONS ${readable})
endfunction()

# Executables stripped as dh_strip strips them: of their symbols, and of the
# compiler's notes.
file(GLOB_RECURSE files LIST_DIRECTORIES false ${usr}/bin/* ${usr}/libexec/*)
foreach(executable IN LISTS files)
  file(READ ${executable} magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    execute_process(COMMAND ${CPACK_LUNOVA_STRIP} --remove-section=.comment --remove-section=.note ${executable}
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()

file(MAKE_DIRECTORY ${doc})
file(COPY_FILE ${CPACK_LUNOVA_DEBIAN_FILES}/copyright ${doc}/copyright)
file(CHMOD ${doc}/copyright PERMISSIONS ${readable})
gzip(${CPACK_LUNOVA_DEBIAN_FILES}/changelog ${doc}/changelog.gz)

# Debian's manual pages are gzipped; man reads them either way.
file(GLOB pages ${usr}/share/man/man*/*.[1-9])
foreach(page IN LISTS pages)
  gzip(${page} ${page}.gz)
  file(REMOVE ${page})
endforeach()

set(overrides ${usr}/share/lintian/overrides)
file(MAKE_DIRECTORY ${overrides})
file(COPY_FILE ${CPACK_LUNOVA_DEBIAN_FILES}/lintian-overrides ${overrides}/${CPACK_PACKAGE_NAME})
file(CHMOD ${overrides}/${CPACK_PACKAGE_NAME} PERMISSIONS ${readable})

# Folders as Debian has them (0755), whatever the umask CPack ran under.
file(GLOB_RECURSE entries LIST_DIRECTORIES true ${usr}/*)
foreach(entry IN LISTS usr entries)
  if(IS_DIRECTORY ${entry} AND NOT IS_SYMLINK ${entry})
    file(CHMOD ${entry} PERMISSIONS ${searchable})
  endif()
endforeach()
