# Bad installations, run through the real programs.
apivol_test(bad_install_test ${CMAKE_CURRENT_SOURCE_DIR}/bad_install_test.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/apivol_fixture.cpp ${CMAKE_CURRENT_SOURCE_DIR}/installation_fixture.cpp)
add_dependencies(bad_install_test package_files)
