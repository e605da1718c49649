# The machine's graphics: every BGI operation on every adapter, in process, and the drawing state of
# a parent and its child program.
apivol_test_program(graphics_chain ${CMAKE_CURRENT_SOURCE_DIR}/programs/graphics_chain.cpp)
apivol_test(graphics_test
  ${CMAKE_CURRENT_SOURCE_DIR}/graphics_fixture.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/graphics_modes_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/graphics_lines_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/graphics_fill_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/graphics_floodfill_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/graphics_ellipse_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/graphics_text_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/graphics_image_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/graphics_screen_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/graphics_picture_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/graphics_chain_test.cpp)
add_dependencies(graphics_test graphics_chain)
target_link_libraries(graphics_test PRIVATE geometry)
