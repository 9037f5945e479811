# Installs App/Icon_<size>.png as <size>x<size>/apps/<name>.png of the hicolor theme. Run by
# cmake --install and by CPack; TINTORA_ICON_SOURCE, _DESTINATION and _NAME are set before it.
file(GLOB icons "${TINTORA_ICON_SOURCE}/Icon_*.png")
if(NOT icons)
  message(FATAL_ERROR "no app icons in ${TINTORA_ICON_SOURCE}: build before installing")
endif()
foreach(icon IN LISTS icons)
  string(REGEX REPLACE ".*/Icon_([0-9]+)\\.png$" "\\1" size "${icon}")
  file(INSTALL "${icon}" DESTINATION "${TINTORA_ICON_DESTINATION}/${size}x${size}/apps"
       RENAME "${TINTORA_ICON_NAME}.png")
endforeach()
