# Common settings for every target of the project.

function(krn_set_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                             -Wno-sign-conversion)
    if(KRN_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    if(KRN_FUZZ)
        # Everything in the fuzz build is instrumented, so every executable links the sanitizer
        # runtimes; fuzz targets add libFuzzer's own main on top.
        target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
            target_link_options(${target} PRIVATE -fsanitize=address,undefined)
        endif()
    endif()
endfunction()

# krn_logic_library(name SOURCES ... DEPENDS ...): a library of a logic layer. These layers are
# standard C++ only: Qt is never linked to them, and every build first checks that no file of
# the library's folder includes a Qt header (a header-only include would not fail the link).
function(krn_logic_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
    krn_set_warnings(${name})
    add_custom_target(${name}_is_qt_free
        COMMAND ${CMAKE_COMMAND} -DDIR=${CMAKE_CURRENT_SOURCE_DIR}
                -P ${PROJECT_SOURCE_DIR}/cmake/CheckNoQtIncludes.cmake
        COMMENT "Checking that ${name} includes no Qt header" VERBATIM)
    add_dependencies(${name} ${name}_is_qt_free)
endfunction()

# krn_test(name SOURCES ... DEPENDS ... [QT]): a GoogleTest executable registered with ctest.
# QT tests run on the offscreen platform so they need no display.
function(krn_test name)
    cmake_parse_arguments(ARG "QT" "" "SOURCES;DEPENDS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(${name} PRIVATE
        KRN_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
    krn_set_warnings(${name})
    if(ARG_QT)
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
            PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    else()
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
    endif()
endfunction()

# krn_fuzz_target(name SOURCES ... DEPENDS ... [SECONDS n]): a libFuzzer executable, also
# registered with ctest (label "fuzz") as a short time-boxed run from an empty corpus.
function(krn_fuzz_target name)
    cmake_parse_arguments(ARG "" "SECONDS" "SOURCES;DEPENDS" ${ARGN})
    if(NOT ARG_SECONDS)
        set(ARG_SECONDS 20)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS})
    krn_set_warnings(${name})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    add_test(NAME ${name} COMMAND ${name} -max_total_time=${ARG_SECONDS} -rss_limit_mb=1024)
    set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 300)
endfunction()

# krn_benchmark(name SOURCES ... DEPENDS ...): a Google Benchmark executable (not run by ctest).
function(krn_benchmark name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    find_package(benchmark REQUIRED)
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} benchmark::benchmark)
    krn_set_warnings(${name})
endfunction()
