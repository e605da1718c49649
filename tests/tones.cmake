# The tone experiment: headless runs through APIVOL's menus, and the recognition of training acts
# (compiled in).
apivol_test(tones_test
  ${CMAKE_CURRENT_SOURCE_DIR}/apivol_fixture.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tones_test.cpp)
target_link_libraries(tones_test PRIVATE apivol_modules)
add_dependencies(tones_test package_files)
