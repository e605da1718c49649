# The foraging module of APIVOL, headless as a pupil forages it, and the check of its field by the
# flight writer.
apivol_test(foraging_test
  ${CMAKE_CURRENT_SOURCE_DIR}/apivol_fixture.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/foraging_fixture.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/foraging_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/foraging_field_test.cpp)
target_link_libraries(foraging_test PRIVATE kit)
target_compile_definitions(foraging_test PRIVATE MAKE_FLIGHTS="$<TARGET_FILE:make_flights>")
add_dependencies(foraging_test package_files make_flights)
