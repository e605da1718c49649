# The results journal under the faults of a school: a full disk, a room of machines appending at once.
apivol_test_program(journal_probe ${CMAKE_CURRENT_SOURCE_DIR}/programs/journal_probe.cpp)
apivol_test(journal_test ${CMAKE_CURRENT_SOURCE_DIR}/journal_test.cpp)
add_dependencies(journal_test journal_probe)
