# Vector drawings: data/drawings/NAME.txt becomes NAME.dat in the installation directory.
add_executable(make_drawing ${CMAKE_CURRENT_SOURCE_DIR}/make_drawing.cpp)
apivol_generate(drawing_data make_drawing ${CMAKE_SOURCE_DIR}/data/drawings dat "Dessin")
