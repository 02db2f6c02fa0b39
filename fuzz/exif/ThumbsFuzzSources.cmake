# The thumbnail and codec engines' sources compiled with the sanitizers for a
# fuzz target (the libraries behind them are Debian's, uninstrumented).
#   orvane_thumbs_fuzzer(<target> <harness.cpp>)
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui)
include(${CMAKE_CURRENT_LIST_DIR}/../codec/CodecLibraries.cmake)
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "the thumbnail fuzzers need clang (libFuzzer)")
endif()
set(ORVANE_SRC ${CMAKE_CURRENT_LIST_DIR}/../../src)
file(GLOB FUZZ_CODEC_SOURCES CONFIGURE_DEPENDS ${ORVANE_SRC}/engines/codec/*.cpp)
list(APPEND FUZZ_CODEC_SOURCES ${ORVANE_SRC}/engines/files/AtomicFile.cpp)
# The thumbnail loader shows pictures with a colour profile in sRGB
# (metadata::displayInSrgb), which reads the profile through exiv2 and
# converts with LittleCMS where Qt cannot.
set(FUZZ_THUMBS_SOURCES ${ORVANE_SRC}/engines/thumbs/ThumbnailCache.cpp ${ORVANE_SRC}/engines/thumbs/ThumbnailLoader.cpp
    ${ORVANE_SRC}/engines/thumbs/ThumbnailLoader.h ${ORVANE_SRC}/engines/metadata/DisplayColours.cpp
    ${ORVANE_SRC}/engines/metadata/Metadata.cpp)
pkg_check_modules(FUZZ_EXIV2 REQUIRED exiv2)
pkg_check_modules(FUZZ_LCMS2 REQUIRED lcms2)

function(orvane_thumbs_fuzzer target harness)
  add_executable(${target} ${harness} ${FUZZ_CODEC_SOURCES} ${FUZZ_THUMBS_SOURCES})
  target_include_directories(${target} PRIVATE ${ORVANE_SRC} ${FUZZ_CODEC_INCLUDE_DIRS} ${FUZZ_EXIV2_INCLUDE_DIRS}
                             ${FUZZ_LCMS2_INCLUDE_DIRS})
  target_compile_definitions(${target} PRIVATE ${FUZZ_CODEC_DEFINITIONS})
  target_compile_options(${target} PRIVATE -g -O1 -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined
                         -fno-sanitize-recover=undefined)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${target} PRIVATE Qt6::Gui ${FUZZ_CODEC_LIBRARIES} ${FUZZ_EXIV2_LINK_LIBRARIES}
                        ${FUZZ_LCMS2_LINK_LIBRARIES} z)
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
endfunction()
