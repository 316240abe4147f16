# Runs a generator a second time into a scratch folder and compares what it writes with the
# archives of the build: the same sources must give the same bytes.
#
#   cmake "-DCOMMAND=generator;args" "-DFRESH=new1;new2" "-DBUILT=old1;old2" -P reproducible.cmake
file(REMOVE ${FRESH})
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the generator failed: ${result}")
endif()
foreach(fresh built IN ZIP_LISTS FRESH BUILT)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${fresh} ${built}
        RESULT_VARIABLE differ)
    if(NOT differ EQUAL 0)
        message(FATAL_ERROR "${fresh} differs from ${built}")
    endif()
endforeach()
