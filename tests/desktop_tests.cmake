# Desktop integration: the MIME type's magic and recognition, and what `cmake --install`
# puts in place. QMimeDatabase reads its directories once per process, so the tests ask
# it through mimeprobe, started with a database of their own.
find_program(UPDATE_MIME_DATABASE update-mime-database REQUIRED)

add_executable(mimeprobe desktop/mimeprobe.cpp)
target_link_libraries(mimeprobe PRIVATE Qt6::Core)

add_executable(desktop_tests
  desktop/install_test.cpp
  desktop/mimemagic_test.cpp
  desktop/mimerecognition_test.cpp
  desktop/support/mimexml.h
)
target_link_libraries(desktop_tests PRIVATE lexicarium_core GTest::gtest GTest::gtest_main)
target_include_directories(desktop_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/desktop ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(desktop_tests PRIVATE
  LEXICARIUM_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  LEXICARIUM_BUILD_DIR="${PROJECT_BINARY_DIR}"
  LEXICARIUM_MIME_XML="${PROJECT_SOURCE_DIR}/res/lexicarium-mime.xml"
  CMAKE_COMMAND="${CMAKE_COMMAND}"
  UPDATE_MIME_DATABASE="${UPDATE_MIME_DATABASE}"
  MIME_PROBE="$<TARGET_FILE:mimeprobe>")
add_dependencies(desktop_tests mimeprobe lexicarium bwl lexicarium_resources)
gtest_discover_tests(desktop_tests DISCOVERY_TIMEOUT 60)
