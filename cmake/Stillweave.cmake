# Shared helpers for every folder's CMakeLists.txt.

# Warnings for our own code only; third-party headers come in as SYSTEM.
function(stillweave_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# One static library per folder: every .cpp in the folder, headers found from src/.
function(stillweave_library name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  stillweave_warnings(${name})
  if(ARGN)
    target_link_libraries(${name} PUBLIC ${ARGN})
  endif()
endfunction()

# Libraries whose loops walk rows of pixels: GCC at -O2 turns a loop into
# vector code only when its count is a multiple of the vector's width, and a
# row can be any width; its own cost model decides here instead.
function(stillweave_vectorised name)
  target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fvect-cost-model=dynamic>)
endfunction()

# A GoogleTest executable registered with CTest; every test gets a time limit
# and the executable's name as its label (ctest -L cli_tests runs one of them).
function(stillweave_gtest name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  stillweave_warnings(${name})
  target_link_libraries(${name} PRIVATE GTest::gtest_main sw_test_support ${ARGN})
  target_compile_definitions(${name} PRIVATE
    STILLWEAVE_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  include(GoogleTest)
  gtest_discover_tests(${name}
    PROPERTIES TIMEOUT 300 LABELS ${name} ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTEST_FUNCTION_TIMEOUT=120000"
    DISCOVERY_TIMEOUT 60)
endfunction()

# Adds every immediate sub-folder that has a CMakeLists.txt, so folders can be
# added without touching a shared list.
function(stillweave_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
