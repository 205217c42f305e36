# Fails when Pelmor.exe, stripped, is larger than LIMIT bytes: the program
# is one small file, and the C++ library's locales, streams and file-system
# code (over a megabyte) must not come back into it.
#   cmake -DPROGRAM=Pelmor.exe -DSTRIP=strip -DCOPY=stripped.exe -DLIMIT=bytes -P pelmor_exe_size.cmake
foreach(arg PROGRAM STRIP COPY LIMIT)
  if(NOT DEFINED ${arg})
    message(FATAL_ERROR "${arg} is not given")
  endif()
endforeach()
execute_process(COMMAND ${STRIP} --strip-all -o ${COPY} ${PROGRAM} RESULT_VARIABLE stripped)
if(NOT stripped EQUAL 0)
  message(FATAL_ERROR "${STRIP} could not strip ${PROGRAM}")
endif()
file(SIZE ${COPY} size)
if(size GREATER LIMIT)
  message(FATAL_ERROR "${PROGRAM} stripped is ${size} bytes, more than ${LIMIT}")
endif()
message(STATUS "${PROGRAM} stripped is ${size} bytes, at most ${LIMIT}")
