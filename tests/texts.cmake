# The package's own questionnaires and fill-in texts as the pupil meets them: their screens, their
# holes, and the choice screen that lists them all.
apivol_test(texts_test
  ${CMAKE_CURRENT_SOURCE_DIR}/texts_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/runner_fixture.cpp)
target_link_libraries(texts_test PRIVATE exercise_format exercise_source)
add_dependencies(texts_test package_files)
