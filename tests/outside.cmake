# The kit's runner start and screen printing, run in the outside probe.
apivol_test_program(outside_probe ${CMAKE_CURRENT_SOURCE_DIR}/programs/outside_probe.cpp)
target_link_libraries(outside_probe PRIVATE kit)
apivol_test(outside_test ${CMAKE_CURRENT_SOURCE_DIR}/outside_test.cpp)
add_dependencies(outside_test package_files outside_probe dos_child)
