# The exercise runner tutorat3, end to end through the real program, and the exercise-file tools.
apivol_test_program(runner_probe ${CMAKE_CURRENT_SOURCE_DIR}/programs/runner_probe.cpp)

apivol_test(runner_test
  ${CMAKE_CURRENT_SOURCE_DIR}/runner_fixture.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/runner_choice_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/runner_questionnaire_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/runner_fill_in_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/runner_malformed_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/runner_check_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/runner_data_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/runner_journal_test.cpp)
target_link_libraries(runner_test PRIVATE exercise_format exercise_source)
target_compile_definitions(runner_test PRIVATE
  EXERCISE_CHECK="$<TARGET_FILE:exercise_check>" EXERCISE_CONVERT="$<TARGET_FILE:exercise_convert>")
add_dependencies(runner_test package_files runner_probe)
