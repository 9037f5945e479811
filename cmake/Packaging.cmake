# Desktop integration and the Debian package: the menu entry, the icons, the AppStream
# metainfo, the manual page, the reminder timer's user units, and CPack's DEB settings.

# The app's web page is the store page the app opens for "Rate"; screenshots live on the
# same site, named as the headless tour names them (tintora --demo DIR).
file(READ ${CMAKE_SOURCE_DIR}/assets/Services/RemoteSettings.json TINTORA_REMOTE_SETTINGS)
string(JSON TINTORA_STORE_PAGE_URL GET "${TINTORA_REMOTE_SETTINGS}" STORE_PAGE_URL)
string(REGEX MATCH "^https://[^/]+" TINTORA_WEB_SITE "${TINTORA_STORE_PAGE_URL}")
set(TINTORA_SCREENSHOT_BASE_URL "${TINTORA_WEB_SITE}/tintora/screenshots" CACHE STRING
    "https folder the metainfo's screenshots are published in")
set(TINTORA_RELEASE_DATE 2026-12-30)

set(TINTORA_DESKTOP_OUT ${CMAKE_BINARY_DIR}/desktop)
file(MAKE_DIRECTORY ${TINTORA_DESKTOP_OUT})
set(TINTORA_DESKTOP_FILES
    ${TINTORA_DESKTOP_OUT}/${TINTORA_APP_ID}.desktop
    ${TINTORA_DESKTOP_OUT}/${TINTORA_APP_ID}.metainfo.xml
    ${TINTORA_DESKTOP_OUT}/tintora.1)
# Debian keeps manual pages compressed; -n leaves the time out, so builds are reproducible.
find_program(TINTORA_GZIP gzip REQUIRED)
set(TINTORA_SCREENSHOTS)
foreach(shot 13-home 15-category 19-pencil 23-works)
  list(APPEND TINTORA_SCREENSHOTS --screenshot ${TINTORA_SCREENSHOT_BASE_URL}/${shot}.png)
endforeach()
add_custom_command(
  OUTPUT ${TINTORA_DESKTOP_FILES} ${TINTORA_DESKTOP_OUT}/tintora.1.gz
  COMMAND tintora_desktop_files
          --terms ${CMAKE_SOURCE_DIR}/assets/i18n/terms.csv --app-id ${TINTORA_APP_ID}
          --binary tintora --wm-class Tintora --version ${PROJECT_VERSION}
          --release-date ${TINTORA_RELEASE_DATE} --homepage ${TINTORA_STORE_PAGE_URL}
          ${TINTORA_SCREENSHOTS} --out ${TINTORA_DESKTOP_OUT}
  COMMAND ${TINTORA_GZIP} -9nkf ${TINTORA_DESKTOP_OUT}/tintora.1
  DEPENDS tintora_desktop_files ${CMAKE_SOURCE_DIR}/assets/i18n/terms.csv
  COMMENT "Writing the desktop entry, metainfo and manual page"
  VERBATIM)
add_custom_target(tintora_desktop_files_run ALL DEPENDS ${TINTORA_DESKTOP_FILES})

install(FILES ${TINTORA_DESKTOP_OUT}/${TINTORA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TINTORA_DESKTOP_OUT}/${TINTORA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TINTORA_DESKTOP_OUT}/tintora.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tintora RENAME copyright)
install(FILES packaging/tintora-reminders@.service packaging/tintora-reminders@.timer DESTINATION lib/systemd/user)

# The icon theme wants one file per size, named after the app; the asset generator draws
# them as App/Icon_<size>.png (sizes its own) and App/Icon.svg.
install(FILES ${TINTORA_GENERATED_ASSETS}/App/Icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${TINTORA_APP_ID}.svg)
install(CODE "set(TINTORA_ICON_SOURCE \"${TINTORA_GENERATED_ASSETS}/App\")
set(TINTORA_ICON_DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/icons/hicolor\")
set(TINTORA_ICON_NAME \"${TINTORA_APP_ID}\")")
install(SCRIPT cmake/InstallIcons.cmake)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tintora)
set(CPACK_PACKAGE_VENDOR Tintora)
set(CPACK_PACKAGE_CONTACT "Tintora <hello@tintora.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "colouring book: paint line-art pictures")
set(CPACK_PACKAGE_DESCRIPTION "Pick a line-art picture from a catalogue and paint it with bucket, brushes, pencil,
pens, spray and eraser; paint stays inside the region where a stroke lands. Saved works form a
library you can continue, share or save to your pictures.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the binaries use at run time without linking it: fonts with Vietnamese glyphs; the
# Wayland platform plugin, xdg-utils for mail and a user session bus are recommended.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core | fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, xdg-utils, dbus-user-session")
set(CPACK_STRIP_FILES ON)
include(CPack)
