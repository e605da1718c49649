# The set-up program.
apivol_program(adapte
  ${CMAKE_CURRENT_SOURCE_DIR}/adapte_main.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/setup_state.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/access_words.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/config_file.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/options_screen.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/pictures.cpp)
target_include_directories(adapte PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(adapte PRIVATE config_layout PkgConfig::SODIUM)
