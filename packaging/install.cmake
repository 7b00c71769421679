# What the Debian package installs and declares: `cpack -G DEB` in the build folder.
install(TARGETS qc-host qc-suite RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS qcmodule LIBRARY DESTINATION ${QC_PLUGIN_INSTALL_DIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/qc-host.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/../README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/qc-module)
# The README links these two; they sit beside it as in the repository.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/../docs/design.md ${CMAKE_CURRENT_LIST_DIR}/../docs/performance.md
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/qc-module/docs)

set(CPACK_PACKAGE_NAME qc-module)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_VENDOR "Velda")
set(CPACK_PACKAGE_CONTACT "Equipe do módulo de qualidade <qualidade@velda.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Controle de qualidade: bloqueio e desbloqueio de etiquetas de caixas")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The libraries the binaries link come from dpkg-shlibdeps; what they load at run time or draw
# with is named here: Qt's platform plugins, its Portuguese dialogs, the report's fonts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcrypt1, qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "postgresql-client")
include(CPack)
