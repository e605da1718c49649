# Vector drawing files: reading their points, and drawing them in process on the machine's screen.
apivol_test(vector_test
  ${CMAKE_CURRENT_SOURCE_DIR}/vector_file_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/vector_drawing_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/graphics_fixture.cpp)
target_link_libraries(vector_test PRIVATE apivol_modules)
