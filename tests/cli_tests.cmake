# Tests of the bwl tool: they call its commands directly, and run the program itself.
# The tool is built only with the Qt parts.
if(NOT TARGET bwl_cli)
  return()
endif()

add_executable(bwl_tests
  cli/bwl_test.cpp
  cli/bwl_output_test.cpp
  cli/bwl_phonetic_test.cpp
  cli/bwl_program_test.cpp
  cli/support/bwlfixture.h
  cli/support/childprocess.h
  cli/support/childprocess.cpp
)
target_link_libraries(bwl_tests PRIVATE bwl_cli GTest::gtest GTest::gtest_main)
target_include_directories(bwl_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(bwl_tests PRIVATE BWL_EXECUTABLE="$<TARGET_FILE:bwl>")
add_dependencies(bwl_tests bwl)
gtest_discover_tests(bwl_tests DISCOVERY_TIMEOUT 60)

# The tool runs where only Qt Core is installed.
add_test(NAME BwlProgram.NeedsNoQtLibraryButCore
  COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:bwl> -P ${CMAKE_CURRENT_SOURCE_DIR}/cli/qtlibraries.cmake)

# The word-list importer that bwl and the window share.
add_executable(wordlist_tests wordlist/wordlistimport_test.cpp)
target_link_libraries(wordlist_tests PRIVATE lexicarium_wordlist GTest::gtest GTest::gtest_main)
target_include_directories(wordlist_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(wordlist_tests PRIVATE WORDLIST_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/wordlist/fixtures")
gtest_discover_tests(wordlist_tests DISCOVERY_TIMEOUT 60)
