# The module "Morphologie anatomie" of APIVOL, headless: the five drawings toured organ by organ, the
# questioning with its right and wrong answers, S and ESC, the two-colour mode of the CGA.
apivol_test(morphology_test
  ${CMAKE_CURRENT_SOURCE_DIR}/apivol_fixture.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/morphology_test.cpp)
target_link_libraries(morphology_test PRIVATE apivol_modules)
add_dependencies(morphology_test package_files)
