# libFuzzer targets, one per reader of the package's files (clang only: configure with
# -DAPIVOL_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++). scripts/fuzz.sh builds and runs them.
#
# A target and everything it reads with (the machine, the kit, the sources of the program that owns
# the reader) are built with the fuzzer's coverage, AddressSanitizer and UndefinedBehaviorSanitizer.
# The readers are taken from instrumented copies of the package's own libraries and programs, made
# from their source lists, so that the ordinary targets of the same build stay as they are.
if(NOT APIVOL_FUZZ)
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "APIVOL_FUZZ demande clang (-DCMAKE_CXX_COMPILER=clang++)")
endif()

set(fuzz_source_dir ${CMAKE_CURRENT_SOURCE_DIR}/fuzz)
set(fuzz_output_dir ${CMAKE_BINARY_DIR}/fuzz)
set(fuzz_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
file(MAKE_DIRECTORY ${fuzz_output_dir})

# Coverage of the fuzzer: edges, and the operands of comparisons, which lead it through the checks
# of a reader. The machine's drawing code gets edges only: tracing every comparison of a flood fill
# or a line makes one drawing a hundred times slower. Its own reader, the console fonts, keeps both.
set(fuzz_coverage -fsanitize=fuzzer-no-link)
set(fuzz_edges_only -fsanitize-coverage=inline-8bit-counters,indirect-calls,pc-table)
set_source_files_properties(${CMAKE_SOURCE_DIR}/platform/font.cpp PROPERTIES COMPILE_OPTIONS -fsanitize-coverage=trace-cmp)

# fuzz_NAME: an instrumented copy of the library or program ORIGINAL, without its main() (the files
# named *_main.cpp), linked with the instrumented copies of what the original links. The remaining
# arguments are its coverage flags.
function(apivol_fuzz_copy original)
  get_target_property(sources ${original} SOURCES)
  get_target_property(dir ${original} SOURCE_DIR)
  set(kept)
  foreach(source IN LISTS sources)
    if(NOT IS_ABSOLUTE "${source}")
      set(source "${dir}/${source}")
    endif()
    if(NOT source MATCHES "_main\\.cpp$")
      list(APPEND kept "${source}")
    endif()
  endforeach()
  add_library(fuzz_${original} STATIC ${kept})
  target_compile_options(fuzz_${original} PRIVATE ${ARGN} ${fuzz_sanitizers})
  target_include_directories(fuzz_${original} PUBLIC ${dir} $<TARGET_PROPERTY:${original},INCLUDE_DIRECTORIES>)
  target_compile_definitions(fuzz_${original} PRIVATE $<TARGET_PROPERTY:${original},COMPILE_DEFINITIONS>)
  get_target_property(libs ${original} LINK_LIBRARIES)
  foreach(lib IN LISTS libs)
    if(lib AND TARGET fuzz_${lib})
      target_link_libraries(fuzz_${original} PUBLIC fuzz_${lib})
    elseif(lib)
      target_link_libraries(fuzz_${original} PUBLIC ${lib})
    endif()
  endforeach()
endfunction()

apivol_fuzz_copy(cp437 ${fuzz_coverage})
apivol_fuzz_copy(geometry ${fuzz_coverage})
apivol_fuzz_copy(exercise_format ${fuzz_coverage})
apivol_fuzz_copy(machine ${fuzz_edges_only})
apivol_fuzz_copy(kit ${fuzz_coverage})
apivol_fuzz_copy(tutorat3 ${fuzz_coverage})
apivol_fuzz_copy(adapte ${fuzz_coverage})
apivol_fuzz_copy(apivol_modules ${fuzz_coverage})
apivol_fuzz_copy(social_module ${fuzz_coverage})

# The common set-up of the targets.
add_library(fuzz_common STATIC ${fuzz_source_dir}/fuzz_machine.cpp)
target_compile_options(fuzz_common PRIVATE ${fuzz_coverage} ${fuzz_sanitizers})
target_include_directories(fuzz_common PUBLIC ${fuzz_source_dir})
target_link_libraries(fuzz_common PUBLIC fuzz_machine)
# Graphics opened by the kit on a chosen display, for the kit's readers.
add_library(fuzz_kit_graphics STATIC ${fuzz_source_dir}/fuzz_kit.cpp)
target_compile_options(fuzz_kit_graphics PRIVATE ${fuzz_coverage} ${fuzz_sanitizers})
target_link_libraries(fuzz_kit_graphics PUBLIC fuzz_common fuzz_kit)
# The buffers a picture reader reserves before reading, released after each run (its own new[]).
add_library(fuzz_reserved OBJECT ${fuzz_source_dir}/fuzz_reserved.cpp)
target_compile_options(fuzz_reserved PRIVATE ${fuzz_sanitizers})
target_link_libraries(fuzz_reserved PUBLIC fuzz_common)

add_custom_target(fuzz_targets)
set(fuzz_names)

# fuzz_NAME from tests/fuzz/NAME_fuzz.cpp, linked with the given instrumented copies. Its seeds are
# tests/fuzz/corpus/NAME.
function(apivol_fuzz_target name)
  add_executable(fuzz_${name} ${fuzz_source_dir}/${name}_fuzz.cpp)
  target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer ${fuzz_sanitizers})
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer ${fuzz_sanitizers})
  target_link_libraries(fuzz_${name} PRIVATE fuzz_common ${ARGN})
  set_target_properties(fuzz_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${fuzz_output_dir})
  add_dependencies(fuzz_targets fuzz_${name})
  set(fuzz_names ${fuzz_names} ${name} PARENT_SCOPE)
endfunction()

apivol_fuzz_target(config fuzz_kit_graphics)
apivol_fuzz_target(glyph_font fuzz_kit_graphics)
apivol_fuzz_target(screen_image fuzz_reserved fuzz_kit_graphics)
apivol_fuzz_target(flight_file fuzz_kit_graphics)
apivol_fuzz_target(vector_drawing fuzz_apivol_modules fuzz_kit_graphics)
apivol_fuzz_target(organ_file fuzz_apivol_modules fuzz_kit_graphics)
apivol_fuzz_target(questionnaire fuzz_tutorat3)
apivol_fuzz_target(fill_in fuzz_tutorat3)
apivol_fuzz_target(dance_chart fuzz_adapte)
apivol_fuzz_target(setup_config fuzz_adapte)
apivol_fuzz_target(access_words fuzz_adapte)
apivol_fuzz_target(console_font fuzz_machine)
apivol_fuzz_target(dance_file fuzz_social_module fuzz_kit_graphics)
apivol_fuzz_target(sociale_pictures fuzz_reserved fuzz_social_module fuzz_kit_graphics)
apivol_fuzz_target(sociale_arguments fuzz_social_module)

# The list that scripts/fuzz.sh runs.
list(JOIN fuzz_names "\n" fuzz_list)
file(WRITE ${fuzz_output_dir}/targets.txt "${fuzz_list}\n")
