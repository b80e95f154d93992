# Installing Curvana: the two programs, their manual pages, the help as a web
# page and the package's documents, and a Debian package of them
# (scripts/package.sh builds and checks it).
include(GNUInstallDirs)

# The help travels inside both programs, appended after linking: the
# installed files must be the built ones, byte for byte (no RPATH editing,
# no stripping; the release build strips the programs before the help is
# appended).
set_target_properties(curvana curvana-render PROPERTIES SKIP_BUILD_RPATH ON INSTALL_RPATH "")
install(TARGETS curvana curvana-render RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${help_page} DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Installed documents are gzipped as Debian has them: gzip -9n keeps no name
# or time stamp, so the same text always gives the same bytes. SOURCE is
# installed into DESTINATION as NAME.gz (NAME: the source's file name when
# not given).
function(curvana_gzipped source destination)
  get_filename_component(name ${source} NAME)
  if(ARGC GREATER 2)
    set(name ${ARGV2})
  endif()
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
  set(zipped ${PROJECT_BINARY_DIR}/gzipped/${relative}.gz)
  get_filename_component(folder ${zipped} DIRECTORY)
  add_custom_command(OUTPUT ${zipped}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND gzip -9n -c ${source} > ${zipped}
    DEPENDS ${source}
    COMMENT "Compressing ${relative}")
  string(MAKE_C_IDENTIFIER gzipped_${relative} target)
  add_custom_target(${target} ALL DEPENDS ${zipped})
  install(FILES ${zipped} DESTINATION ${destination} RENAME ${name}.gz)
endfunction()

# The manual pages: the full ones in Spanish, the program's language, and
# short English ones under the default folder that point to them.
foreach(page curvana curvana-render)
  curvana_gzipped(${PROJECT_SOURCE_DIR}/man/es/${page}.1 ${CMAKE_INSTALL_MANDIR}/es/man1)
  curvana_gzipped(${PROJECT_SOURCE_DIR}/man/en/${page}.1 ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

# Debian's documents of the package: the machine-readable copyright, the
# package's change log, what a Debian user should know of this build, and
# the one lintian tag that does not apply to it.
install(FILES packaging/copyright packaging/README.Debian DESTINATION ${CMAKE_INSTALL_DOCDIR})
curvana_gzipped(${PROJECT_SOURCE_DIR}/packaging/changelog ${CMAKE_INSTALL_DOCDIR} changelog.Debian)
install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
  RENAME curvana)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME curvana)
set(CPACK_PACKAGE_VENDOR "El equipo de Curvana")
set(CPACK_PACKAGE_CONTACT "Equipo de Curvana <curvana@curvana.invalid>")
# The package's revision: packaging/changelog's first entry has the same
# version (scripts/package.sh checks it).
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive function plotter for text terminals")
# The long description, as apt shows it: CPack sets a blank before each line
# (at most 79 columns here) and turns an empty line into " .".
set(CPACK_PACKAGE_DESCRIPTION [=[
Curvana plots real functions of one variable, such as SEN(X)*EXP(-X/5), on
a 16-colour 640 x 480 graphics screen shown inside the terminal (kitty
graphics, sixel, or Unicode block cells, whichever the terminal can show).
Each formula has its own window of the plane, frame, interval, step, axes
and colours. The text-mode interface is in Spanish, with a menu bar,
windows, dialogs and the mouse; it has a scientific calculator, a
hypertext help, and recording and playback of sessions.

The package also holds curvana-render, which draws the same graphs from the
command line into PNG, SVG and PDF files or straight into the terminal.]=])
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS ncurses-term)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# curvana-render loads cairo and FreeType when it draws through them (PDF,
# PNG of other sizes), which dpkg-shlibdeps cannot see, and cairo draws in
# the system's DejaVu Sans: the versions are the first with every function
# used, by the libraries' symbols files. dpkg-shlibdeps adds the rest.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcairo2 (>= 1.2.4), libfreetype6 (>= 2.2.1), fonts-dejavu-core")
set(CPACK_STRIP_FILES OFF)
include(CPack)
