# The glyph font generator: the layout it writes, the headings of the bee, the touch-ups, the
# sources it refuses, and the font it installs.
add_executable(figabz_test ${CMAKE_CURRENT_LIST_DIR}/figabz_test.cpp)
target_link_libraries(figabz_test PRIVATE GTest::gtest_main)
target_compile_definitions(figabz_test PRIVATE
  MAKE_FIGABZ="$<TARGET_FILE:make_figabz>"
  FIGABZ_SOURCE="${PROJECT_SOURCE_DIR}/data/glyphs/figabz.txt"
  FIGABZ_INSTALLED="${APIVO_DIR}/figabz.bin")
add_dependencies(figabz_test package_files make_figabz)
gtest_discover_tests(figabz_test)
