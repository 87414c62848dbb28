# Every folder with a CMakeLists.txt under src/, apps/, tests/ and bench/ is a room of its own,
# found here so that adding a room never means editing a shared list.

set(VELMORIA_WARNINGS -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wconversion -Wsign-conversion -Wold-style-cast
  -Woverloaded-virtual)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND VELMORIA_WARNINGS -Wshadow=local)
endif()
if(VELMORIA_WERROR)
  list(APPEND VELMORIA_WARNINGS -Werror)
endif()
# A failed VM_ASSERT aborts in the checked builds (platform/diag/Assert.h).
if(VELMORIA_SANITIZE OR VELMORIA_FUZZ)
  add_compile_definitions(VELMORIA_ASSERTS_FATAL)
endif()
if(VELMORIA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(VELMORIA_FUZZ)
  # Everything a fuzz target links is instrumented for coverage and checked by the sanitizers.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Where the game finds its data when it runs from the build tree.
set(VELMORIA_SOURCE_ASSETS ${CMAKE_SOURCE_DIR}/assets)
# Where the installed game finds its data: relative to the installed executable, so that the
# install can be moved (--prefix at install time, DESTDIR).
set(VELMORIA_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/velmoria)
file(RELATIVE_PATH VELMORIA_INSTALLED_DATA ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/velmoria)

function(velmoria_add_rooms root)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${root}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(file IN LISTS lists)
    get_filename_component(dir ${file} DIRECTORY)
    # Nested rooms are added by their parent room.
    get_filename_component(parent ${dir} DIRECTORY)
    set(nested OFF)
    while(NOT parent STREQUAL root AND NOT parent STREQUAL "/")
      if(EXISTS ${parent}/CMakeLists.txt)
        set(nested ON)
      endif()
      get_filename_component(parent ${parent} DIRECTORY)
    endwhile()
    if(NOT nested)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

function(velmoria_target_defaults target)
  target_compile_options(${target} PRIVATE ${VELMORIA_WARNINGS})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
endfunction()

# velmoria_library(NAME [DEPS targets...]): a static library from every .cpp below the current folder.
function(velmoria_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # A nested room (a folder below with a CMakeLists.txt of its own) is a library of its own.
  file(GLOB_RECURSE nested_lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(list IN LISTS nested_lists)
    get_filename_component(nested_dir ${list} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${nested_dir}/")
  endforeach()
  if(NOT sources)
    # A room of headers only.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS} ${ARG_PRIVATE_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  velmoria_target_defaults(${name})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# velmoria_test(NAME [DEPS targets...]): one GoogleTest program from every *_test.cpp below the current folder.
function(velmoria_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  add_executable(${name} ${sources})
  velmoria_target_defaults(${name})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  find_package(GTest REQUIRED)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    VELMORIA_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    VELMORIA_SOURCE_ASSETS="${VELMORIA_SOURCE_ASSETS}")
  # Tests never touch the real user's folders: the XDG homes point into the build tree. A failed
  # VM_ASSERT aborts the test in every build.
  set(home ${CMAKE_BINARY_DIR}/test-home)
  # Temporary files stay in the build tree too, so two build trees' runs never share them.
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-tmp)
  # gtest_discover_tests loses all but the first entry of an ENVIRONMENT list, so the tests are
  # started through env instead, which discovery uses too.
  set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR env
    TEST_TMPDIR=${CMAKE_BINARY_DIR}/test-tmp/ VELMORIA_ASSERTS=fatal ALSOFT_DRIVERS=null SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
    XDG_DATA_HOME=${home}/data XDG_CONFIG_HOME=${home}/config XDG_STATE_HOME=${home}/state XDG_CACHE_HOME=${home}/cache)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()

# velmoria_fuzz(NAME SOURCES... [DEPS targets...]): a libFuzzer program (fuzz preset).
function(velmoria_fuzz name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  velmoria_target_defaults(${name})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()

# velmoria_bench(NAME SOURCES... [DEPS targets...]): a Google Benchmark program.
function(velmoria_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  velmoria_target_defaults(${name})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
