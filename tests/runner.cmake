# The exercise runner tutorat3, end to end through the real program, and the exercise-file tools.
set(runner_common
  ${CMAKE_CURRENT_SOURCE_DIR}/runner_fixture.cpp
  ${CMAKE_SOURCE_DIR}/tools/exercise_source.cpp)

apivol_test(runner_test
  ${runner_common}
  ${CMAKE_CURRENT_SOURCE_DIR}/runner_choice_test.cpp)
target_include_directories(runner_test PRIVATE ${CMAKE_SOURCE_DIR}/tools ${CMAKE_SOURCE_DIR}/exercise_runner)
add_dependencies(runner_test tutorat3)
