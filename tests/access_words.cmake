# The access words of adapte's hidden options, through the real program.
apivol_test(access_words_test ${CMAKE_CURRENT_SOURCE_DIR}/access_words_test.cpp)
add_dependencies(access_words_test package_files)
