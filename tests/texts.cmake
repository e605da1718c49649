# The package's own questionnaires and fill-in texts as the pupil meets them: their screens, their
# holes, and the choice screen that lists them all.
apivol_test(texts_test
  ${CMAKE_CURRENT_SOURCE_DIR}/texts_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/runner_fixture.cpp
  ${CMAKE_SOURCE_DIR}/tools/exercise_source.cpp
  ${CMAKE_SOURCE_DIR}/exercise_runner/exercise_format.cpp)
target_include_directories(texts_test PRIVATE ${CMAKE_SOURCE_DIR}/tools ${CMAKE_SOURCE_DIR}/exercise_runner)
add_dependencies(texts_test tutorat3 exercise_data)
