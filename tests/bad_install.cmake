# Bad installations, run through the real programs.
apivol_test(bad_install_test ${CMAKE_CURRENT_SOURCE_DIR}/bad_install_test.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/apivol_fixture.cpp ${CMAKE_CURRENT_SOURCE_DIR}/installation_fixture.cpp)
add_dependencies(bad_install_test APIVOL sociale adapte tutorat3 figabz_data drawing_data flight_data exercise_data
                 dance_chart_data access_data)
