# The teacher's report of a class, bilan_classe, on journals of a room with damaged lines; its page
# drawn by a headless browser when one is installed.
apivol_test(class_report_test ${CMAKE_CURRENT_SOURCE_DIR}/class_report_test.cpp)
add_dependencies(class_report_test package_files)
