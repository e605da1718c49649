# The soak: random input through every program of the package.
apivol_test(soak_test ${CMAKE_CURRENT_SOURCE_DIR}/soak_test.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/installation_fixture.cpp ${CMAKE_CURRENT_SOURCE_DIR}/apivol_fixture.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/experiments_fixture.cpp)
add_dependencies(soak_test package_files)
