# Shared build helpers.

# Warnings for our own code.
function(orvane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# An engine library: plain C++ with QtCore/QtGui, no widgets.
#   orvane_add_engine(orvane_table SOURCES a.cpp b.cpp LIBS Qt6::Core)
function(orvane_add_engine name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  # Engines are built without widgets: they link QtCore/QtGui and other engines only.
  foreach(lib ${ARG_LIBS})
    if(lib MATCHES "Widgets|PrintSupport|orvane_gui")
      message(FATAL_ERROR "engine ${name} must not link ${lib}")
    endif()
  endforeach()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  orvane_warnings(${name})
endfunction()

# A GoogleTest executable registered with ctest. Every test runs offscreen,
# with SDL's dummy audio driver and with networking kept on loopback.
#   orvane_add_test(table_tests SOURCES t.cpp LIBS orvane_table)
# APP: a window test, with the program's application object and the
# root-folder fixture (tests/support/app).
# A command every test program is started through (a list; empty: none).
# The sanitizer runs start them through `env LD_PRELOAD=...` this way, so that
# what they preload reaches the test program and not the X server or the
# servers a test starts.
set(ORVANE_TEST_LAUNCHER "" CACHE STRING "Command the test programs are started through (a list)")

function(orvane_add_test name)
  cmake_parse_arguments(ARG "APP;XVFB" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  foreach(src ${ARG_SOURCES})
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${src} AND NOT EXISTS ${src})
      # A renamed or moved test file must not drop its test without a word.
      message(FATAL_ERROR "${name}: the test source ${src} does not exist")
    endif()
  endforeach()
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_APP)
    target_link_libraries(${name} PRIVATE orvane_test_app ${ARG_LIBS})
  else()
    target_link_libraries(${name} PRIVATE orvane_test_support ${ARG_LIBS})
  endif()
  orvane_warnings(${name})
  set(platform offscreen)
  if(ARG_XVFB)
    # Screenshot tests: a real X server, as a person would see the windows.
    set(platform xcb)
    add_test(NAME ${name} COMMAND xvfb-run -a -s "-screen 0 1280x900x24" ${ORVANE_TEST_LAUNCHER}
             $<TARGET_FILE:${name}> --gtest_color=no)
  else()
    add_test(NAME ${name} COMMAND ${ORVANE_TEST_LAUNCHER} $<TARGET_FILE:${name}> --gtest_color=no)
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 600)
  endif()
  # Each test process discovers copies on loopback ports of its own (16 from
  # its base), so that two tests running at once never find each other.
  get_property(lan_slot GLOBAL PROPERTY ORVANE_LAN_SLOT)
  if(NOT lan_slot)
    set(lan_slot 0)
  endif()
  math(EXPR lan_port_base "20000 + ${lan_slot} * 16")
  math(EXPR lan_slot "${lan_slot} + 1")
  set_property(GLOBAL PROPERTY ORVANE_LAN_SLOT ${lan_slot})
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=${platform};ORVANE_LANGUAGE=en;SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy;ORVANE_LAN_SCOPE=loopback;ORVANE_LAN_PORT_BASE=${lan_port_base};no_proxy=*;NO_PROXY=*;http_proxy=;https_proxy=;ORVANE_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# A window library: the window code of one folder under src/ (a subsystem:
# the shell, the shared widgets, help, a tab area, the composition root), with
# the headers beside its sources so that moc sees their Q_OBJECT classes.
#   orvane_add_area(orvane_print_ui SOURCES TPrntPrmpt1.cpp
#                   USES orvane_shell orvane_help LIBS orvane_print)
# USES: the window libraries this one calls. Another tab area is named there
# only where the ALLOWED table of scripts/check-layers.py gives the use (the
# source_layers test compares the two), and the order of the folders in
# src/CMakeLists.txt is the order of the layers. The areas form no loop: an
# area reaches one above it through the doors of models/Doors.h.
# LIBS: engines and Qt modules. Window code always has Qt Widgets.
function(orvane_add_area name)
  cmake_parse_arguments(ARG "" "" "SOURCES;USES;LIBS" ${ARGN})
  add_library(${name} STATIC)
  set_property(DIRECTORY PROPERTY ORVANE_AREA ${name})
  if(ARG_SOURCES)
    orvane_area_sources(${ARG_SOURCES})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_USES} ${ARG_LIBS} Qt6::Widgets Qt6::Gui Qt6::Core)
  orvane_warnings(${name})
endfunction()

# More sources for the window library of the folder (made by orvane_add_area
# in this CMakeLists.txt), with the headers beside them.
#   orvane_area_sources(ShowPacer.cpp ShowAudioList.cpp)
function(orvane_area_sources)
  get_property(area DIRECTORY PROPERTY ORVANE_AREA)
  if(NOT area)
    message(FATAL_ERROR "orvane_area_sources: no orvane_add_area() in ${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  set(all)
  foreach(src ${ARGN})
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${src})
      message(FATAL_ERROR "${area}: the source ${src} does not exist")
    endif()
    list(APPEND all ${CMAKE_CURRENT_SOURCE_DIR}/${src})
    get_filename_component(dir ${src} DIRECTORY)
    get_filename_component(base ${src} NAME_WE)
    if(dir)
      set(header ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/${base}.h)
    else()
      set(header ${CMAKE_CURRENT_SOURCE_DIR}/${base}.h)
    endif()
    if(EXISTS ${header})
      list(APPEND all ${header})
    endif()
  endforeach()
  target_sources(${area} PRIVATE ${all})
endfunction()

# Tells a loader (an engine's target) where its modules are: defines
# ORVANE_<PREFIX>_LOADABLE, the folder in the build tree, the installed folder
# relative to the installed program (so a prefix chosen at install time still
# works) and the modules' file suffix.
#   orvane_module_places(orvane_media MEDIA ${PROJECT_BINARY_DIR}/modules lib/orvane/modules)
function(orvane_module_places target prefix build_dir install_dir)
  include(GNUInstallDirs)
  file(RELATIVE_PATH relative /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${install_dir})
  target_compile_definitions(${target} PRIVATE ORVANE_${prefix}_LOADABLE
    ORVANE_${prefix}_MODULES_BUILD_DIR="${build_dir}"
    ORVANE_${prefix}_MODULES_RELATIVE="${relative}"
    ORVANE_${prefix}_MODULE_SUFFIX="${CMAKE_SHARED_MODULE_SUFFIX}")
endfunction()

# A module the program opens with QLibrary on first use (a picture library,
# the media stack, the camera):
# named without the "lib" prefix, written to output_dir in the build tree and
# installed in install_dir. Only symbols marked for export are shown; the
# rest, with its copies of static libraries, stays inside, and every symbol
# must resolve when it is linked.
#   orvane_loadable_module(orvane-media ${PROJECT_BINARY_DIR}/modules lib/orvane/modules)
function(orvane_loadable_module target output_dir install_dir)
  set_target_properties(${target} PROPERTIES PREFIX "" AUTOMOC OFF
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
    LIBRARY_OUTPUT_DIRECTORY ${output_dir})
  if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    target_link_options(${target} PRIVATE -Wl,--exclude-libs,ALL -Wl,--no-undefined)
  endif()
  orvane_warnings(${target})
  install(TARGETS ${target} LIBRARY DESTINATION ${install_dir})
endfunction()
