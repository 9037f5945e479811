# Artwork store benchmarks: the painting's PNG encode (SaveTexture) and decode
# (LoadPaintedTexture), each side by side with libpng at its default settings in one run.
tintora_glob_sources(CATALOGUE_BENCH_SOURCES ${CMAKE_CURRENT_LIST_DIR}/catalogue)
add_executable(catalogue_bench ${CATALOGUE_BENCH_SOURCES})
target_link_libraries(catalogue_bench PRIVATE tintora_catalogue benchmark::benchmark PNG::PNG tintora_warnings)
target_compile_definitions(catalogue_bench PRIVATE TINTORA_BENCH_DATA="${TINTORA_BENCH_DATA}")
