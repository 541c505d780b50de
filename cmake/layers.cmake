# Builds every source file under `folder` into the object library `name`.
#
# A layer's include path holds a link to its own folder and nothing else, so it can include only itself and the
# layers it links. Object libraries keep the component types that register themselves at start-up.
function(hollowkite_layer name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} OBJECT ${sources})

    set(includes ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${includes})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${includes}/${name} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${includes})
    target_sources(${name} INTERFACE $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>)
    target_link_libraries(${name} PUBLIC common)
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
endfunction()

# Builds the tests under tests/`name` into one program.
function(hollowkite_tests name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/${name}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name}-tests ${sources})
    target_include_directories(${name}-tests PRIVATE tests)
    target_compile_definitions(${name}-tests PRIVATE HOLLOWKITE_ASSETS="${PROJECT_SOURCE_DIR}/assets")
    target_link_libraries(${name}-tests PRIVATE ${ARGN} GTest::gtest_main)
    target_precompile_headers(${name}-tests PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h <gtest/gtest.h>)
    gtest_discover_tests(${name}-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${name})
endfunction()
