# An account's first start through the start command: the adaptation the launcher runs itself.
apivol_test(first_start_test ${CMAKE_CURRENT_SOURCE_DIR}/first_start_test.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/installation_fixture.cpp ${CMAKE_CURRENT_SOURCE_DIR}/experiments_fixture.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/apivol_fixture.cpp)
add_dependencies(first_start_test APIVOL sociale tutorat3 adapte figabz_data drawing_data flight_data exercise_data
                 dance_chart_data access_data)
