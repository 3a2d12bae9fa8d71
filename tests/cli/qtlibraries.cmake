# cmake -DPROGRAM=<file> -P qtlibraries.cmake
# Fails when the program needs a Qt library other than Qt Core at run time.
execute_process(COMMAND ldd ${PROGRAM} OUTPUT_VARIABLE needed RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ldd ${PROGRAM} failed")
endif()
string(REGEX MATCHALL "libQt6[A-Za-z]+" qt "${needed}")
list(REMOVE_DUPLICATES qt)
list(REMOVE_ITEM qt libQt6Core)
if(qt)
  message(FATAL_ERROR "${PROGRAM} needs ${qt}; of Qt it should need only libQt6Core")
endif()
