# The package installed with cmake --install: the prefix's layout, the launcher, a read-only
# installation served from the account's user directory, a teacher's own exercise.
apivol_test(install_test ${CMAKE_CURRENT_SOURCE_DIR}/install_test.cpp)
target_compile_definitions(install_test PRIVATE APIVOL_CMAKE="${CMAKE_COMMAND}" APIVOL_BUILD_DIR="${CMAKE_BINARY_DIR}")
add_dependencies(install_test APIVOL sociale tutorat3 adapte exercise_check exercise_convert class_report package_icons
                 figabz_data drawing_data flight_data exercise_data dance_chart_data access_data)
