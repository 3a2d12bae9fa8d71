# Makes the Debian package of the build in a scratch folder and unpacks it into a root of
# its own there, for the package tests. Arguments: CPACK, CPACK_CONFIG, DPKG_DEB, OUT.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(
  COMMAND ${CPACK} -G DEB --config ${CPACK_CONFIG} -B ${OUT}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE log
  ERROR_VARIABLE log)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack -G DEB failed (${status}):\n${log}")
endif()
file(GLOB packages ${OUT}/*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "cpack made ${count} packages, not one:\n${log}")
endif()
file(RENAME ${packages} ${OUT}/lexicarium.deb)
execute_process(
  COMMAND ${DPKG_DEB} -x ${OUT}/lexicarium.deb ${OUT}/root
  RESULT_VARIABLE status
  ERROR_VARIABLE log)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -x failed (${status}):\n${log}")
endif()
