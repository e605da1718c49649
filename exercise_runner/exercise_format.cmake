# The exercise-file format (questionnaires and fill-in texts read as the runner reads them): a library
# of its own, linked by the runner, the file checker of the build and the tests.
add_library(exercise_format STATIC ${CMAKE_CURRENT_LIST_DIR}/exercise_format.cpp)
target_include_directories(exercise_format PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(exercise_format PUBLIC cp437)  # the machine's text headers (pstring.h)
