# The window's host controls under a virtual X server, built only with the window backend.
if(APIVOL_HAVE_SDL)
  find_package(X11)
  if(X11_FOUND)
    apivol_test(host_controls_test HOST_TIME ${CMAKE_CURRENT_SOURCE_DIR}/host_controls_test.cpp)
    target_link_libraries(host_controls_test PRIVATE SDL2::SDL2 x_client)
    add_dependencies(host_controls_test winprobe)
  endif()
endif()
