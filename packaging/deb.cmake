# The package for Debian and the distributions made from it (Debian Edu and the like):
#   cpack -G DEB --config BUILD/CPackConfig.cmake   makes apivol_VERSION_ARCH.deb of the installation
# under /usr, its run-time libraries found by dpkg-shlibdeps and declared as its dependencies.
# scripts/package.sh makes it, checks it with lintian and installs it into a clean root.
set(APIVOL_PACKAGE_VERSION 1.0)

# What every installation carries for Debian's rules: the licence notice and the history.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION share/doc/apivol)
find_program(APIVOL_GZIP gzip)
if(APIVOL_GZIP)
  set(changelog ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
  add_custom_command(OUTPUT ${changelog}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND ${APIVOL_GZIP} -9nc ${CMAKE_CURRENT_LIST_DIR}/changelog > ${changelog}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog
    COMMENT "Historique du paquet")
  add_custom_target(package_changelog ALL DEPENDS ${changelog})
  install(FILES ${changelog} DESTINATION share/doc/apivol)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME apivol)
set(CPACK_PACKAGE_VERSION ${APIVOL_PACKAGE_VERSION})
set(CPACK_PACKAGE_VENDOR "Équipe APIVOL")
set(CPACK_PACKAGE_CONTACT "Équipe APIVOL <apivol@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "logiciel de biologie : l'abeille ouvrière butineuse")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_APIVOL_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/strip_programs.cmake
                            ${CMAKE_CURRENT_LIST_DIR}/access_words_conffile.cmake)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_LIST_DIR}/postrm ${CMAKE_CURRENT_LIST_DIR}/conffiles)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
# The long description; each line becomes one of the control file, an empty one a paragraph break.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "APIVOL fait découvrir aux élèves l'abeille ouvrière butineuse :
sa morphologie, son vol, les expériences de dressage sur les couleurs,
les odeurs et les formes, et la danse par laquelle elle informe la
colonie, avec des questionnaires et des textes à trous.

Le paquet contient le lanceur apivol (avec son entrée de menu) et les
outils du professeur : verifier_exercice et convertir_exercice pour
écrire ses exercices, bilan_classe pour faire le bilan des résultats
d'une classe, mots_acces pour choisir les mots d'accès des options
cachées.")
include(CPack)
