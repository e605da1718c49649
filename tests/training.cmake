# The training simulation: headless runs through APIVOL's menus, its release rules (compiled in) and
# the flight files they name.
apivol_test(training_test
  ${CMAKE_CURRENT_SOURCE_DIR}/apivol_fixture.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/training_test.cpp)
target_link_libraries(training_test PRIVATE apivol_modules)
add_dependencies(training_test package_files)
