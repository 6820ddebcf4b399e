# korvana_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [QT] [ONE_PROCESS] [FIXTURE name]
#                  [SCREEN file.json])
# Builds one GoogleTest executable per module and registers its cases with CTest. QT marks tests that
# need the Qt platform: they run offscreen with a fixed locale through tests/support/QtTestMain.cpp.
# ONE_PROCESS registers the executable as one CTest test, for cases that share one costly
# test-suite set-up (CTest would run it again in each case's own process); GoogleTest still names
# each failing case in the output. FIXTURE names a CTest fixture every case needs (started before
# them, stopped after them). SCREEN gives the offscreen platform the screen a JSON file describes
# (a phone's), so lists and menus meet the screen's edges where the device's would.
find_package(GTest REQUIRED)
include(GoogleTest)

function(korvana_add_test name)
    cmake_parse_arguments(ARG "QT;ONE_PROCESS" "FIXTURE;SCREEN" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    korvana_warnings(${name})
    # Shared test helpers (CaseName.h, the headless app) are included by their file name.
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
    if(ARG_QT)
        target_link_libraries(${name} PRIVATE korvana_test_support_qt ${ARG_LIBS} GTest::gtest GTest::gmock)
    else()
        target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
    endif()
    set(platform offscreen)
    if(ARG_SCREEN)
        set(platform "offscreen:configfile=${ARG_SCREEN}")
    endif()
    set(environment "QT_QPA_PLATFORM=${platform};LC_ALL=C.UTF-8")
    set(fixture)
    if(ARG_FIXTURE)
        set(fixture FIXTURES_REQUIRED ${ARG_FIXTURE})
    endif()
    if(ARG_ONE_PROCESS)
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" ${fixture})
    else()
        # The executable's name prefixes its cases, so `ctest -R lobby` picks one suite. The
        # discovery flattens the properties into one list, so the fixture comes before the
        # environment's list, which would take it in.
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TEST_PREFIX "${name}."
                             PROPERTIES ${fixture} ENVIRONMENT "${environment}")
    endif()
endfunction()
