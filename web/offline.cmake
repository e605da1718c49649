# The page offline and installable: its icons (drawn by the host build's make_icon, as the desktop's
# are), then the list of every file of the page for its service worker (offline_files.cmake), once
# all of them are there. The installation adds the school's own exercises (the folder that the
# environment's APIVOL_PAGE_EXERCISES names, of UTF-8 sources, converted and checked by the host
# build's converter) and lists again.
set(make_icon ${APIVOL_HOST_BUILD}/make_icon)
set(icon_commands)
if(EXISTS ${make_icon})
  foreach(size 192 512)
    list(APPEND icon_commands COMMAND ${make_icon} ${CMAKE_SOURCE_DIR}/data/glyphs/figabz.txt ${size}
                                      ${APIVOL_PAGE_DIR}/icons/apivol-${size}.png)
  endforeach()
else()
  message(WARNING "${make_icon} manque : la page n'aura pas d'icône et ne pourra pas être installée")
endif()
add_custom_target(page_offline ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${APIVOL_PAGE_DIR}/icons
  ${icon_commands}
  COMMAND ${CMAKE_COMMAND} -DPAGE=${APIVOL_PAGE_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/offline_files.cmake
  DEPENDS page exercise_convert
  COMMENT "La page hors ligne : ses icônes et la liste de ses fichiers")

install(CODE "
  set(exercises \"\$ENV{APIVOL_PAGE_EXERCISES}\")
  get_filename_component(page \"\${CMAKE_INSTALL_PREFIX}/apivol-web\" ABSOLUTE)
  if(exercises)
    file(GLOB sources \"\${exercises}/*.QCM\" \"\${exercises}/*.EXO\" \"\${exercises}/*.qcm\" \"\${exercises}/*.exo\")
    file(READ \"\${page}/apivo/files.txt\" listed)
    foreach(source IN LISTS sources)
      get_filename_component(name \"\${source}\" NAME)
      string(TOUPPER \"\${name}\" name)
      execute_process(COMMAND \"${APIVOL_HOST_BUILD}/APIVO/convertir_exercice\" \"\${source}\" \"\${page}/apivo/\${name}\"
                      RESULT_VARIABLE refused)
      if(refused)
        message(FATAL_ERROR \"\${source} : exercice refusé (voir ci-dessus)\")
      endif()
      string(FIND \"\${listed}\" \"\${name}\\n\" at)
      if(at EQUAL -1)
        string(APPEND listed \"\${name}\\n\")
      endif()
      message(STATUS \"Exercice de l'école : \${name}\")
    endforeach()
    file(WRITE \"\${page}/apivo/files.txt\" \"\${listed}\")
    execute_process(COMMAND \"${CMAKE_COMMAND}\" -DPAGE=\${page} -P \"${CMAKE_CURRENT_LIST_DIR}/offline_files.cmake\")
  endif()
")
