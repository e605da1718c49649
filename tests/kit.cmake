# The shared kit: configuration and start-up services, screen panels and prompts.
apivol_test_program(kit_probe ${CMAKE_CURRENT_SOURCE_DIR}/programs/kit_probe.cpp)
target_link_libraries(kit_probe PRIVATE kit)
apivol_test(kit_test ${CMAKE_CURRENT_SOURCE_DIR}/kit_arithmetic_test.cpp
                     ${CMAKE_CURRENT_SOURCE_DIR}/kit_startup_test.cpp
                     ${CMAKE_CURRENT_SOURCE_DIR}/kit_panels_test.cpp
                     ${CMAKE_CURRENT_SOURCE_DIR}/kit_config_read_test.cpp)
target_link_libraries(kit_test PRIVATE kit)
add_dependencies(kit_test kit_probe)
