# korvana_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [QT])
# Builds one GoogleTest executable per module and registers its cases with CTest. QT marks tests that
# need the Qt platform: they run offscreen with a fixed locale through tests/support/QtTestMain.cpp.
find_package(GTest REQUIRED)
include(GoogleTest)

function(korvana_add_test name)
    cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    korvana_warnings(${name})
    # Shared test helpers (CaseName.h, the headless app) are included by their file name.
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
    if(ARG_QT)
        target_link_libraries(${name} PRIVATE korvana_test_support_qt ${ARG_LIBS} GTest::gtest GTest::gmock)
    else()
        target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
    endif()
    # The executable's name prefixes its cases, so `ctest -R lobby` picks one suite.
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TEST_PREFIX "${name}."
                         PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
endfunction()
