# Installation: the program, orvane-tool and the launcher script in bin/, and
# the desktop integration in share/: the launcher entry, the application icon
# (SVG and hicolor PNG sizes rendered from it at build time), the AppStream
# metainfo and the MIME types. `cmake --install BUILD [--prefix P]` installs;
# scripts/uninstall.sh removes what the install manifest lists.
include(GNUInstallDirs)

set(ORVANE_APP_ID org.orvane.Orvane)
set(ORVANE_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/resources/desktop)
set(ORVANE_DESKTOP_OUT ${PROJECT_BINARY_DIR}/desktop)
# Square sizes of the hicolor theme that desktops ask for.
set(ORVANE_ICON_SIZES 16 22 24 32 48 64 128 256 512)

# The icon's PNGs, rendered from the SVG by a small Qt tool.
add_executable(orvane-render-icon ${ORVANE_DESKTOP_DIR}/RenderIcon.cpp)
target_link_libraries(orvane-render-icon PRIVATE Qt6::Gui Qt6::Svg)
orvane_warnings(orvane-render-icon)
set(icon_pngs)
foreach(size ${ORVANE_ICON_SIZES})
  list(APPEND icon_pngs ${ORVANE_DESKTOP_OUT}/icons/${size}.png)
endforeach()
add_custom_command(OUTPUT ${icon_pngs}
  COMMAND orvane-render-icon ${ORVANE_DESKTOP_DIR}/${ORVANE_APP_ID}.svg ${ORVANE_DESKTOP_OUT}/icons ${ORVANE_ICON_SIZES}
  DEPENDS orvane-render-icon ${ORVANE_DESKTOP_DIR}/${ORVANE_APP_ID}.svg
  COMMENT "Rendering the application icon's PNG sizes"
  VERBATIM)

# The MIME types of the launcher, from the association table (one type per
# line "EXT TYPE"; each type listed once, in table order).
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ORVANE_DESKTOP_DIR}/mime-types.txt)
file(STRINGS ${ORVANE_DESKTOP_DIR}/mime-types.txt mime_lines REGEX "^[A-Z0-9]+[ \t]+[a-z]+/[-+.a-z0-9]+[ \t]*$")
set(mime_types)
foreach(line ${mime_lines})
  string(REGEX REPLACE "^[A-Z0-9]+[ \t]+([^ \t]+).*$" "\\1" type "${line}")
  list(APPEND mime_types ${type})
endforeach()
list(REMOVE_DUPLICATES mime_types)
list(LENGTH mime_types mime_count)
if(mime_count EQUAL 0)
  message(FATAL_ERROR "resources/desktop/mime-types.txt lists no MIME type")
endif()
list(JOIN mime_types ";" ORVANE_MIME_TYPES)
string(APPEND ORVANE_MIME_TYPES ";")
set(ORVANE_METAINFO_MIME "")
foreach(type ${mime_types})
  string(APPEND ORVANE_METAINFO_MIME "    <mediatype>${type}</mediatype>\n")
endforeach()

# The launcher entry names the launcher script by its full installed path,
# which is known only at install time (cmake --install --prefix), so the
# template keeps @ORVANE_LAUNCHER@ until then.
set(ORVANE_LAUNCHER "@ORVANE_LAUNCHER@")
configure_file(${ORVANE_DESKTOP_DIR}/${ORVANE_APP_ID}.desktop.in ${ORVANE_DESKTOP_OUT}/${ORVANE_APP_ID}.desktop.in @ONLY)
configure_file(${ORVANE_DESKTOP_DIR}/${ORVANE_APP_ID}.metainfo.xml.in ${ORVANE_DESKTOP_OUT}/${ORVANE_APP_ID}.metainfo.xml @ONLY)

add_custom_target(orvane_desktop_files ALL DEPENDS ${icon_pngs})

install(TARGETS orvane orvane-tool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(PROGRAMS ${ORVANE_DESKTOP_DIR}/orvane-launch DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${ORVANE_DESKTOP_DIR}/${ORVANE_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size ${ORVANE_ICON_SIZES})
  install(FILES ${ORVANE_DESKTOP_OUT}/icons/${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${ORVANE_APP_ID}.png)
endforeach()
install(FILES ${ORVANE_DESKTOP_OUT}/${ORVANE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${ORVANE_DESKTOP_DIR}/${ORVANE_APP_ID}.mime.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${ORVANE_APP_ID}.xml)

# The launcher entry, written with the prefix in force at install time and
# installed with file(INSTALL) so that DESTDIR and the manifest apply.
install(CODE "
  set(launcher \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/orvane-launch\")
  if(IS_ABSOLUTE \"${CMAKE_INSTALL_BINDIR}\")
    set(launcher \"${CMAKE_INSTALL_BINDIR}/orvane-launch\")
  endif()
  file(READ \"${ORVANE_DESKTOP_OUT}/${ORVANE_APP_ID}.desktop.in\" entry)
  string(REPLACE \"@ORVANE_LAUNCHER@\" \"\${launcher}\" entry \"\${entry}\")
  file(WRITE \"${ORVANE_DESKTOP_OUT}/stage/${ORVANE_APP_ID}.desktop\" \"\${entry}\")
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\"
       TYPE FILE FILES \"${ORVANE_DESKTOP_OUT}/stage/${ORVANE_APP_ID}.desktop\")
")

# Refresh the desktop's caches when installing in place (packagers set
# DESTDIR and leave this to the package's triggers).
install(CODE "
  if(\"\$ENV{DESTDIR}\" STREQUAL \"\")
    set(share \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}\")
    find_program(update_mime update-mime-database)
    find_program(update_desktop update-desktop-database)
    find_program(update_icons gtk-update-icon-cache)
    if(update_mime)
      execute_process(COMMAND \"\${update_mime}\" \"\${share}/mime\")
    endif()
    if(update_desktop)
      execute_process(COMMAND \"\${update_desktop}\" -q \"\${share}/applications\")
    endif()
    if(update_icons AND EXISTS \"\${share}/icons/hicolor/index.theme\")
      execute_process(COMMAND \"\${update_icons}\" -q -t \"\${share}/icons/hicolor\")
    endif()
  endif()
")
