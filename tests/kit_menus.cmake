# The shared kit's menu engine, pointer, glyph font, sprites and screen image files, run headless in
# the menu probe.
apivol_test_program(menu_probe ${CMAKE_CURRENT_SOURCE_DIR}/programs/menu_probe.cpp)
target_link_libraries(menu_probe PRIVATE kit)
apivol_test(kit_menus_test ${CMAKE_CURRENT_SOURCE_DIR}/kit_menus_test.cpp
                           ${CMAKE_CURRENT_SOURCE_DIR}/kit_pointer_test.cpp
                           ${CMAKE_CURRENT_SOURCE_DIR}/kit_sprites_test.cpp)
target_link_libraries(kit_menus_test PRIVATE kit)
add_dependencies(kit_menus_test package_files menu_probe)
