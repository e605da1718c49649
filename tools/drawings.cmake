# Vector drawings: data/drawings/NAME.txt becomes NAME.dat in the installation directory.
add_executable(make_drawing ${CMAKE_CURRENT_SOURCE_DIR}/make_drawing.cpp)

file(GLOB drawing_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/drawings/*.txt)
set(drawing_files)
foreach(source IN LISTS drawing_sources)
  get_filename_component(name ${source} NAME_WE)
  set(out ${APIVO_DIR}/${name}.dat)
  add_custom_command(OUTPUT ${out}
    COMMAND make_drawing ${source} ${out}
    DEPENDS make_drawing ${source}
    COMMENT "Dessin : ${name}.dat")
  list(APPEND drawing_files ${out})
endforeach()
add_custom_target(drawing_data ALL DEPENDS ${drawing_files})
