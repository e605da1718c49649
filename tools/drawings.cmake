# Vector drawings: data/drawings/NAME.txt becomes NAME.dat in the installation directory and, when the
# source names organs (a labelled drawing of the morphology module), NAME.cor beside it.
add_executable(make_drawing ${CMAKE_CURRENT_SOURCE_DIR}/make_drawing.cpp)
target_link_libraries(make_drawing PRIVATE cp437 geometry)

file(GLOB drawing_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/drawings/*.txt)
set(drawing_outputs)
foreach(source IN LISTS drawing_sources)
  get_filename_component(name ${source} NAME_WE)
  # Whether the drawing names organs decides its outputs: read again whenever the source changes.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  file(STRINGS ${source} organ_lines REGEX "^[ \t]*organ[ \t]")
  set(outputs ${APIVO_DIR}/${name}.dat)
  if(organ_lines)
    list(APPEND outputs ${APIVO_DIR}/${name}.cor)
  endif()
  add_custom_command(OUTPUT ${outputs}
    COMMAND make_drawing ${source} ${outputs}
    DEPENDS make_drawing ${source}
    COMMENT "Dessin : ${name}"
    VERBATIM)
  list(APPEND drawing_outputs ${outputs})
endforeach()
add_custom_target(drawing_data ALL DEPENDS ${drawing_outputs})
