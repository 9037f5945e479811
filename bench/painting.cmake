# Painting core benchmarks: region map rebuild and the first bucket tap, each side by side
# with OpenCV's counterpart on the same open-pixel mask. OpenCV is used only here and only
# when found, so the app and its tests never need it.
find_package(OpenCV QUIET COMPONENTS core imgproc)
tintora_glob_sources(PAINTING_BENCH_SOURCES ${CMAKE_CURRENT_LIST_DIR}/painting)
add_executable(painting_bench ${PAINTING_BENCH_SOURCES})
target_link_libraries(painting_bench PRIVATE tintora_painting benchmark::benchmark tintora_warnings)
target_compile_definitions(painting_bench PRIVATE TINTORA_BENCH_DATA="${TINTORA_BENCH_DATA}")
if(OpenCV_FOUND)
  target_link_libraries(painting_bench PRIVATE ${OpenCV_LIBS})
  target_include_directories(painting_bench PRIVATE ${OpenCV_INCLUDE_DIRS})
  target_compile_definitions(painting_bench PRIVATE TINTORA_HAVE_OPENCV=1)
endif()
