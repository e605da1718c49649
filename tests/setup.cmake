apivol_test(setup_test ${CMAKE_CURRENT_SOURCE_DIR}/setup_test.cpp)
add_dependencies(setup_test package_files)
apivol_test_program(show_image ${CMAKE_CURRENT_SOURCE_DIR}/programs/show_image.cpp)
target_link_libraries(show_image PRIVATE machine_internals)
