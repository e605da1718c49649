# The processor time that a program waiting for a key costs: idle_cpu runs idle_menu and prints it.
add_executable(idle_menu ${CMAKE_CURRENT_SOURCE_DIR}/idle_menu.cpp)
target_link_libraries(idle_menu PRIVATE machine)
add_executable(idle_cpu ${CMAKE_CURRENT_SOURCE_DIR}/idle_cpu.cpp)
target_link_libraries(idle_cpu PRIVATE test_support)  # the virtual X server
target_compile_definitions(idle_cpu PRIVATE IDLE_MENU="$<TARGET_FILE:idle_menu>")
