# Widget tests: real widgets on Qt's offscreen platform, driven with QTest events.
file(GLOB GUI_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/gui/*_test.cpp)
add_executable(gui_tests ${GUI_TEST_SOURCES}
  gui/support/guitestmain.cpp
  gui/support/treenodes.h
  gui/support/filebytes.h
  gui/support/shownchars.h
  gui/support/messagerecorder.h
  gui/support/messagerecorder.cpp
  gui/support/boxrecorder.h
  gui/support/appfixture.h
  gui/support/modalhandler.h
)
target_link_libraries(gui_tests PRIVATE lexicarium_core Qt6::Test GTest::gtest)
target_include_directories(gui_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui ${CMAKE_CURRENT_SOURCE_DIR}/model)
# The tests read the window's Chinese texts (and Qt's Chinese buttons), so they run on a
# Chinese desktop whatever the machine's locale. One variable only: the discovered tests
# take a property's first value. guitestmain chooses the offscreen platform itself.
gtest_discover_tests(gui_tests DISCOVERY_TIMEOUT 120
  PROPERTIES ENVIRONMENT "LC_ALL=zh_CN.UTF-8")
target_compile_definitions(gui_tests PRIVATE
  LEXICARIUM_EXECUTABLE="$<TARGET_FILE:lexicarium>"
  LEXICARIUM_SAMPLE_LIBRARY="${LEXICARIUM_SAMPLE_LIBRARY}"
  LEXICARIUM_TEST_TMP="${CMAKE_CURRENT_BINARY_DIR}/tmp")
add_dependencies(gui_tests lexicarium lexicarium_resources)

# The window on a 1280 x 900 screen at scale factor 2, in a process of its own since an
# application's scale factor is set before it starts.
add_executable(scaled_screen_tests
  gui/scaled/scaledscreen_test.cpp
  gui/scaled/scaledscreenmain.cpp
  gui/support/appfixture.h
)
target_link_libraries(scaled_screen_tests PRIVATE lexicarium_core Qt6::Test GTest::gtest)
target_include_directories(scaled_screen_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui ${CMAKE_CURRENT_SOURCE_DIR}/model)
target_compile_definitions(scaled_screen_tests PRIVATE
  SCALED_SCREEN_CONFIG="${CMAKE_CURRENT_SOURCE_DIR}/gui/scaled/screen1280x900.json"
  LEXICARIUM_SAMPLE_LIBRARY="${LEXICARIUM_SAMPLE_LIBRARY}")
gtest_discover_tests(scaled_screen_tests DISCOVERY_TIMEOUT 120)
