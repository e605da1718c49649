# The organ outlines of the morphology module: the inside test, the cutting of names, the drawing
# writer's organ files and the sources it refuses, and the five labelled drawings of the package with
# their outlines, checked and pictured in process.
apivol_test(organ_test
  ${CMAKE_CURRENT_SOURCE_DIR}/organ_outline_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/organ_plates_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/organ_writer_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/graphics_fixture.cpp)
target_link_libraries(organ_test PRIVATE apivol_modules)
add_dependencies(organ_test package_files make_drawing)
target_compile_definitions(organ_test PRIVATE MAKE_DRAWING="$<TARGET_FILE:make_drawing>")
# The pictures of the drawings with their outlines, kept after the run to be looked at.
target_compile_definitions(organ_test PRIVATE APIVOL_PICTURES="${CMAKE_BINARY_DIR}/pictures")
