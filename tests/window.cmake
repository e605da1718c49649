# The machine's window under a virtual X server, and the idle cost of a waiting program (window and
# headless real clock), built only with the window backend.
if(APIVOL_HAVE_SDL)
  find_package(X11)
  if(X11_FOUND)
    apivol_test_program(winprobe ${CMAKE_CURRENT_SOURCE_DIR}/programs/window_probe.cpp)
    apivol_test(window_test HOST_TIME ${CMAKE_CURRENT_SOURCE_DIR}/window_test.cpp
                ${CMAKE_CURRENT_SOURCE_DIR}/installation_fixture.cpp)
    target_link_libraries(window_test PRIVATE SDL2::SDL2 x_client)
    add_dependencies(window_test package_files winprobe)
  endif()
  # The figure holds for the package as users run it; a sanitized build only prints it.
  set(idle_max 2)
  if(APIVOL_SANITIZE)
    set(idle_max -1)
  endif()
  add_test(NAME WindowIdleCpu.window COMMAND idle_cpu --screen window --xvfb --seconds 4 --max ${idle_max})
  add_test(NAME WindowIdleCpu.headless COMMAND idle_cpu --screen headless --seconds 4 --max ${idle_max})
  set_tests_properties(WindowIdleCpu.window WindowIdleCpu.headless PROPERTIES
    SKIP_RETURN_CODE 77 TIMEOUT 60 RUN_SERIAL TRUE LABELS host_time)
endif()
