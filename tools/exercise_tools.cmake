# The teacher's exercise tools: the checker and the converter, with the libraries they share with
# the tests; built for this machine, and for the page (web/teacher.cmake).

# The checker reads files as the runner does, through the runner's own format code, without the machine.
add_library(exercise_checker STATIC
  ${CMAKE_CURRENT_LIST_DIR}/exercise_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/exercise_check_qcm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/exercise_check_exo.cpp)
target_include_directories(exercise_checker PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(exercise_checker PUBLIC exercise_format cp437)
add_executable(exercise_check ${CMAKE_CURRENT_LIST_DIR}/exercise_check_main.cpp)
target_link_libraries(exercise_check PRIVATE exercise_checker)

# The sources of the exercises (UTF-8) into the runner's files (code page 437): the converter's and
# the tests' own library.
add_library(exercise_source STATIC ${CMAKE_CURRENT_LIST_DIR}/exercise_source.cpp)
target_include_directories(exercise_source PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(exercise_source PUBLIC cp437)

# The converter checks what it writes with the same checker.
add_executable(exercise_convert ${CMAKE_CURRENT_LIST_DIR}/exercise_convert.cpp)
target_link_libraries(exercise_convert PRIVATE exercise_checker exercise_source)
