# An account's first start through the start command: the adaptation the launcher runs itself.
apivol_test(first_start_test ${CMAKE_CURRENT_SOURCE_DIR}/first_start_test.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/installation_fixture.cpp ${CMAKE_CURRENT_SOURCE_DIR}/experiments_fixture.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/apivol_fixture.cpp)
add_dependencies(first_start_test package_files)
