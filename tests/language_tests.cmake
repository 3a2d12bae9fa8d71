# The language of every window: the same tests run once on a Chinese and once on an
# English desktop, each with its locale set here, whatever the machine's own.
add_executable(language_tests
  language/languagemain.cpp
  language/windowlanguage_test.cpp
  language/modeltexts_test.cpp
  language/importreporttexts_test.cpp
  language/languagecheck.h language/languagecheck.cpp
  language/showntexts.h language/showntexts.cpp
  gui/support/modalhandler.h
)
target_link_libraries(language_tests PRIVATE lexicarium_core Qt6::Test GTest::gtest)
target_include_directories(language_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui ${CMAKE_CURRENT_SOURCE_DIR}/language)
target_compile_definitions(language_tests PRIVATE
  LEXICARIUM_SAMPLE_LIBRARY="${LEXICARIUM_SAMPLE_LIBRARY}"
  LEXICARIUM_TRANSLATION="${PROJECT_SOURCE_DIR}/translations/lexicarium_en.ts")
add_dependencies(language_tests lexicarium_resources)
# LC_ALL is the one variable set: it decides the language, whatever LANG says.
gtest_discover_tests(language_tests DISCOVERY_TIMEOUT 120 TEST_SUFFIX .zh_CN
  PROPERTIES ENVIRONMENT "LC_ALL=zh_CN.UTF-8")
gtest_discover_tests(language_tests DISCOVERY_TIMEOUT 120 TEST_SUFFIX .en_US EXTRA_ARGS --expect-english
  PROPERTIES ENVIRONMENT "LC_ALL=en_US.UTF-8")
