# The machine's text screen, keyboard, mouse driver, clock and input script.
apivol_test_program(keys_probe ${CMAKE_CURRENT_SOURCE_DIR}/programs/keys_probe.cpp)
target_link_libraries(keys_probe PRIVATE machine_internals)
apivol_test(input_machine_test ${CMAKE_CURRENT_SOURCE_DIR}/input_machine_test.cpp)
apivol_test(input_script_test SERIAL ${CMAKE_CURRENT_SOURCE_DIR}/input_script_test.cpp)
add_dependencies(input_script_test keys_probe)
