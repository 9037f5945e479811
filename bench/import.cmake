# Import of the user's own pictures: the whole import of a 4000 x 3000 JPEG photo and of a
# 2550 x 3300 JPEG scan against libjpeg-turbo's decode of the same file, and the preview's
# update at its reduced size. Inputs are generated at start (the tests' own generator).
add_executable(import_bench ${CMAKE_CURRENT_LIST_DIR}/import/ImportBench.cpp ${CMAKE_SOURCE_DIR}/tests/import/ScanMaker.cpp)
target_include_directories(import_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/import)
target_link_libraries(import_bench PRIVATE tintora_import JPEG::JPEG benchmark::benchmark tintora_warnings)
target_compile_definitions(import_bench PRIVATE TINTORA_GENERATED_ASSETS="${TINTORA_GENERATED_ASSETS}")
