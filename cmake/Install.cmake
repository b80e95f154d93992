# Installing Curvana: the two programs, their manual pages and the help as a
# web page, and a Debian package of them (scripts/package.sh builds and
# checks it).
include(GNUInstallDirs)

# The help travels inside curvana, appended after linking: the installed file
# must be the built one, byte for byte (no RPATH editing, no stripping).
set_target_properties(curvana PROPERTIES SKIP_BUILD_RPATH ON INSTALL_RPATH "")
install(TARGETS curvana curvana-render RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES man/curvana.1 man/curvana-render.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${help_page} DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME curvana)
set(CPACK_PACKAGE_VENDOR "El equipo de Curvana")
set(CPACK_PACKAGE_CONTACT "El equipo de Curvana <curvana@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Trazador de funciones para el terminal")
set(CPACK_PACKAGE_DESCRIPTION
    "Curvana dibuja funciones reales de una variable en una pantalla gráfica de\n 16 colores dentro del terminal, con una interfaz de texto en español,\n calculadora, ayuda y grabación de sesiones; curvana-render hace las mismas\n gráficas desde la línea de órdenes.")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES OFF)
include(CPack)
