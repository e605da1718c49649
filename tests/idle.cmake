# Waiting on the real clock: the machine time a wait counts, and the host catching up before a picture.
apivol_test_program(idle_probe ${CMAKE_CURRENT_SOURCE_DIR}/programs/idle_probe.cpp)
apivol_test(idle_test HOST_TIME ${CMAKE_CURRENT_SOURCE_DIR}/idle_test.cpp)
add_dependencies(idle_test idle_probe)
