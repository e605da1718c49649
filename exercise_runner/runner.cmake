# tutorat3, the exercise runner.
apivol_program(tutorat3
  ${CMAKE_CURRENT_LIST_DIR}/runner_main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screen_services.cpp
  ${CMAKE_CURRENT_LIST_DIR}/choice_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/exercise_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/questionnaire.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fill_in.cpp
  ${CMAKE_CURRENT_LIST_DIR}/success.cpp)
target_link_libraries(tutorat3 PRIVATE exercise_format)
