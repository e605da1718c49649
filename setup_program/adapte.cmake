# The set-up program. Its hidden options open with access words checked by libsodium
# (APIVOL_ACCESS_WORDS); without it they stay shut.
apivol_program(adapte
  ${CMAKE_CURRENT_SOURCE_DIR}/adapte_main.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/setup_state.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/access_words.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/config_file.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/options_screen.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/pictures.cpp)
target_include_directories(adapte PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(adapte PRIVATE config_layout)
# In the page, the words are checked by the page's own copy of libsodium.
if(EMSCRIPTEN)
  target_sources(adapte PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/word_hash_page.cpp)
elseif(APIVOL_ACCESS_WORDS)
  target_sources(adapte PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/word_hash_sodium.cpp)
  target_link_libraries(adapte PRIVATE PkgConfig::SODIUM)
else()
  target_sources(adapte PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/word_hash_none.cpp)
endif()
