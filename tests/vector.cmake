# Vector drawing files: reading their points, and drawing them in process on the machine's screen.
apivol_test(vector_test
  ${CMAKE_CURRENT_SOURCE_DIR}/vector_file_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/vector_drawing_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/graphics_fixture.cpp
  ${CMAKE_SOURCE_DIR}/main_program/vector_file.cpp
  ${CMAKE_SOURCE_DIR}/main_program/vector_drawing.cpp)
target_include_directories(vector_test PRIVATE ${CMAKE_SOURCE_DIR}/main_program)
target_link_libraries(vector_test PRIVATE kit)
