# The Debian package: `cpack -G DEB` builds it once into a scratch folder (the fixture
# below), and the tests look into it and run the programs unpacked from it.
find_program(DPKG_DEB dpkg-deb REQUIRED)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps REQUIRED)
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
find_program(APPSTREAMCLI appstreamcli REQUIRED)
set(PACKAGE_TEST_DIR ${CMAKE_BINARY_DIR}/tests/package)

add_test(NAME DebianPackage.Build
  COMMAND ${CMAKE_COMMAND} -DCPACK=${CMAKE_CPACK_COMMAND} -DCPACK_CONFIG=${CMAKE_BINARY_DIR}/CPackConfig.cmake
          -DDPKG_DEB=${DPKG_DEB} -DOUT=${PACKAGE_TEST_DIR} -P ${CMAKE_CURRENT_SOURCE_DIR}/package/buildpackage.cmake)
set_tests_properties(DebianPackage.Build PROPERTIES FIXTURES_SETUP debian_package TIMEOUT 600)

add_executable(package_tests package/package_test.cpp desktop/support/mimexml.h)
target_link_libraries(package_tests PRIVATE lexicarium_core GTest::gtest GTest::gtest_main)
target_include_directories(package_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/desktop ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(package_tests PRIVATE
  PACKAGE_DIR="${PACKAGE_TEST_DIR}"
  LEXICARIUM_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  PACKAGE_VERSION="${PROJECT_VERSION}"
  DPKG_DEB="${DPKG_DEB}"
  DESKTOP_FILE_VALIDATE="${DESKTOP_FILE_VALIDATE}"
  APPSTREAMCLI="${APPSTREAMCLI}")
add_dependencies(package_tests lexicarium bwl lexicarium_resources)
gtest_discover_tests(package_tests DISCOVERY_TIMEOUT 60 PROPERTIES FIXTURES_REQUIRED debian_package)
