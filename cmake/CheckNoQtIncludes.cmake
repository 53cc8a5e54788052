# Fails when a source file below DIR includes a Qt header. The logic layers use the standard
# library only, so that every rule of the system is testable without a window, a port or a
# clock; a Qt include there is a build error, not a review remark.
#
#     cmake -DDIR=<folder> -P CheckNoQtIncludes.cmake
if(NOT DIR)
    message(FATAL_ERROR "CheckNoQtIncludes: DIR is not set")
endif()
file(GLOB_RECURSE sources "${DIR}/*.h" "${DIR}/*.cpp")
set(offenders "")
foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z0-9_]*|Qt[A-Za-z0-9_]*/)")
    foreach(line IN LISTS includes)
        string(STRIP "${line}" line)
        list(APPEND offenders "${source}: ${line}")
    endforeach()
endforeach()
if(offenders)
    list(JOIN offenders "\n  " listed)
    message(FATAL_ERROR "A logic layer includes Qt:\n  ${listed}")
endif()
