# The installation of the package on a Linux machine, cmake --install BUILD --prefix PREFIX:
#
#   PREFIX/lib/apivol/                       the programs and their data, as in APIVO/, with the
#                                            teacher's tools verifier_exercice, convertir_exercice,
#                                            bilan_classe and mots_acces
#   PREFIX/bin/apivol                        the launcher: the first run's adaptation, then APIVOL
#   PREFIX/bin/verifier_exercice, convertir_exercice, bilan_classe   links to the teacher's tools
#   PREFIX/share/applications/apivol.desktop the entry of the desktop menu
#   PREFIX/share/icons/hicolor/SIZE/apps/apivol.png   the icon, drawn from the package's bee glyph
#   PREFIX/share/doc/apivol/README.md        with its pictures, docs/
#
# The launcher finds the programs beside itself, so the installation can be moved as a whole. A
# read-only installation serves every account: each writes its own files in its user directory.

# The teacher's exercise tools, under French names, beside the programs (and so in the installation).
set_target_properties(exercise_check PROPERTIES OUTPUT_NAME verifier_exercice RUNTIME_OUTPUT_DIRECTORY ${APIVO_DIR})
set_target_properties(exercise_convert PROPERTIES OUTPUT_NAME convertir_exercice RUNTIME_OUTPUT_DIRECTORY ${APIVO_DIR})

# The icon in the sizes of the desktop's icon theme (written as PNG: none without APIVOL_PNG).
if(APIVOL_PNG)
  add_executable(make_icon ${CMAKE_CURRENT_LIST_DIR}/make_icon.cpp)
  target_link_libraries(make_icon PRIVATE png_writer)
  set(APIVOL_ICON_SIZES 48 64 128 256)
  set(icon_source ${CMAKE_SOURCE_DIR}/data/glyphs/figabz.txt)
  set(icon_outputs)
  foreach(size IN LISTS APIVOL_ICON_SIZES)
    set(icon ${CMAKE_BINARY_DIR}/icons/${size}x${size}/apivol.png)
    add_custom_command(OUTPUT ${icon}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
      COMMAND make_icon ${icon_source} ${size} ${icon}
      DEPENDS make_icon ${icon_source}
      COMMENT "Icône ${size} x ${size}"
      VERBATIM)
    list(APPEND icon_outputs ${icon})
    install(FILES ${icon} DESTINATION share/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(package_icons ALL DEPENDS ${icon_outputs})
endif()

# The installation directory, without what the programs of a run there have written in it (the
# configuration, the pictures made for the display, the launcher batch, printer output, files being
# written).
install(DIRECTORY ${APIVO_DIR}/ DESTINATION lib/apivol USE_SOURCE_PERMISSIONS
  PATTERN ".*" EXCLUDE
  PATTERN "par_ab.dat" EXCLUDE
  PATTERN "ruche.map" EXCLUDE
  PATTERN "ronds.map" EXCLUDE
  PATTERN "APIVOL.BAT" EXCLUDE
  PATTERN "LPT1.PRN*" EXCLUDE)

install(PROGRAMS ${CMAKE_CURRENT_LIST_DIR}/apivol.sh DESTINATION bin RENAME apivol)
# The access words of the hidden options are the package's own until the teacher chooses others.
install(CODE "
  set(lib \"\${CMAKE_INSTALL_PREFIX}/lib/apivol\")
  message(STATUS \"Les mots d'accès des options cachées d'adapte sont ceux de la distribution : choisissez-les avec \${lib}/mots_acces \${lib}/ACCES.DAT\")
")
# The teacher's exercise tools on the command path too, as links to the ones beside the programs.
foreach(tool verifier_exercice convertir_exercice bilan_classe)
  install(CODE "
    set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/${tool}\")
    message(STATUS \"Installing: \${link}\")
    file(REMOVE \"\${link}\")
    file(CREATE_LINK ../lib/apivol/${tool} \"\${link}\" SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${link}\")
  ")
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION share/doc/apivol)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs DESTINATION share/doc/apivol)

# The menu entry names the launcher and the icon by their place in this installation (the prefix is
# the one given to cmake --install).
install(CODE "
  file(READ \"${CMAKE_CURRENT_LIST_DIR}/apivol.desktop.in\" entry)
  string(REPLACE \"@LAUNCHER@\" \"\${CMAKE_INSTALL_PREFIX}/bin/apivol\" entry \"\${entry}\")
  string(REPLACE \"@ICON@\" \"\${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/256x256/apps/apivol.png\" entry \"\${entry}\")
  set(desktop \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/apivol.desktop\")
  message(STATUS \"Installing: \${desktop}\")
  file(WRITE \"\${desktop}\" \"\${entry}\")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${desktop}\")
")
include(${CMAKE_CURRENT_LIST_DIR}/deb.cmake)
