# Publishing a painting to the gallery: the capture (painting and outline drawn into one
# image) and its JPEG encode, side by side with TurboJPEG compressing the same pixels in the
# same run. TurboJPEG is used only here and only when found.
pkg_check_modules(TURBOJPEG QUIET IMPORTED_TARGET libturbojpeg)
if(TURBOJPEG_FOUND)
  tintora_glob_sources(PUBLISH_BENCH_SOURCES ${CMAKE_CURRENT_LIST_DIR}/publish)
  add_executable(publish_bench ${PUBLISH_BENCH_SOURCES})
  target_link_libraries(publish_bench PRIVATE tintora_painting benchmark::benchmark PkgConfig::TURBOJPEG
                                              tintora_warnings)
  target_compile_definitions(publish_bench PRIVATE TINTORA_BENCH_DATA="${TINTORA_BENCH_DATA}")
endif()
