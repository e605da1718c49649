# The teacher's report of a class, bilan_classe: the results journals of a room read into one page and
# one spreadsheet table. It reads the journal's lines with the machine's own line format.
add_executable(class_report
  ${CMAKE_CURRENT_LIST_DIR}/class_report_main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/class_report_read.cpp
  ${CMAKE_CURRENT_LIST_DIR}/class_report_summary.cpp
  ${CMAKE_CURRENT_LIST_DIR}/class_report_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/class_report_csv.cpp)
target_link_libraries(class_report PRIVATE journal_line)
set_target_properties(class_report PROPERTIES OUTPUT_NAME bilan_classe RUNTIME_OUTPUT_DIRECTORY ${APIVO_DIR})
