# The machine's DOS: files, paths, directory search, command line, child programs, random numbers,
# the printer.
apivol_test_program(dos_files ${CMAKE_CURRENT_SOURCE_DIR}/programs/dos_files.cpp)
apivol_test_program(dos_parent ${CMAKE_CURRENT_SOURCE_DIR}/programs/dos_parent.cpp)
apivol_test_program(dos_child ${CMAKE_CURRENT_SOURCE_DIR}/programs/dos_child.cpp)
apivol_test(dos_test
  ${CMAKE_CURRENT_SOURCE_DIR}/dos_paths_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/dos_dir_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/dos_files_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/dos_printer_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/dos_params_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/dos_exec_test.cpp)
add_dependencies(dos_test dos_files dos_parent dos_child)
