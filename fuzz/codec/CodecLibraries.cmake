# The libraries behind the codec engine, for fuzz targets that compile its
# sources again with the sanitizers (the libraries stay Debian's,
# uninstrumented). Sets FUZZ_CODEC_INCLUDE_DIRS, FUZZ_CODEC_LIBRARIES and
# FUZZ_CODEC_DEFINITIONS.
find_package(PkgConfig REQUIRED)
pkg_check_modules(FUZZ_MAGICK REQUIRED Magick++)
pkg_check_modules(FUZZ_JP2 REQUIRED libopenjp2)
pkg_check_modules(FUZZ_JXR REQUIRED libjxr)
pkg_check_modules(FUZZ_JPEG REQUIRED libjpeg)
pkg_check_modules(FUZZ_PNG REQUIRED libpng)
pkg_check_modules(FUZZ_WEBP REQUIRED libwebp libwebpdemux)
pkg_check_modules(FUZZ_AVIF REQUIRED libavif)
pkg_check_modules(FUZZ_HEIF REQUIRED libheif)
pkg_check_modules(FUZZ_JXL REQUIRED libjxl libjxl_threads)
pkg_check_modules(FUZZ_RAW REQUIRED libraw_r)
set(FUZZ_CODEC_INCLUDE_DIRS)
set(FUZZ_CODEC_LIBRARIES)
foreach(lib MAGICK JP2 JXR JPEG PNG WEBP AVIF HEIF JXL RAW)
  list(APPEND FUZZ_CODEC_INCLUDE_DIRS ${FUZZ_${lib}_INCLUDE_DIRS})
  # Only the libraries: LibRaw's -fopenmp would ask clang for its own OpenMP
  # runtime; the library itself already links GCC's.
  list(APPEND FUZZ_CODEC_LIBRARIES ${FUZZ_${lib}_LINK_LIBRARIES})
endforeach()
# Magick++'s defines without its -fopenmp; jxrlib's -D__ANSI__.
set(FUZZ_CODEC_DEFINITIONS MAGICKCORE_HDRI_ENABLE=0 MAGICKCORE_QUANTUM_DEPTH=16 __ANSI__ DISABLE_PERF_MEASUREMENT)
