# APIVOL from the installation directory, headless: its start, title screen, menus, the runner and
# sociale started from them, the diskette prompts.
apivol_test(apivol_test
  ${CMAKE_CURRENT_SOURCE_DIR}/apivol_fixture.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/apivol_start_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/apivol_menu_test.cpp)
add_dependencies(apivol_test package_files dos_child)
