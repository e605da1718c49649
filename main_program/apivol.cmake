# APIVOL, the main program: its start and menus, the vector drawings, and the entry points of its
# modules.
apivol_program(APIVOL
  ${CMAKE_CURRENT_LIST_DIR}/apivol_main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/apivol_state.cpp
  ${CMAKE_CURRENT_LIST_DIR}/start_up.cpp
  ${CMAKE_CURRENT_LIST_DIR}/adaptation_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/title_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/experiments_menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/experiment_state.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vector_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vector_drawing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/foraging_module.cpp
  ${CMAKE_CURRENT_LIST_DIR}/experiment_modules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/morphology.cpp)
target_link_libraries(APIVOL PRIVATE kit)
