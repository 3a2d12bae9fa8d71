# Desktop integration: what `cmake --install` puts in place for the desktop.
add_executable(desktop_tests
  desktop/install_test.cpp
)
target_link_libraries(desktop_tests PRIVATE lexicarium_core GTest::gtest GTest::gtest_main)
target_include_directories(desktop_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/desktop ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(desktop_tests PRIVATE
  LEXICARIUM_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  LEXICARIUM_BUILD_DIR="${PROJECT_BINARY_DIR}"
  CMAKE_COMMAND="${CMAKE_COMMAND}")
add_dependencies(desktop_tests lexicarium bwl lexicarium_resources)
gtest_discover_tests(desktop_tests DISCOVERY_TIMEOUT 60)
