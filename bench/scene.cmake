# The scene's benchmark; bench/CMakeLists.txt includes this file.
add_executable(SceneBench ${CMAKE_CURRENT_LIST_DIR}/SceneBench.cpp)
target_link_libraries(SceneBench PRIVATE scene)
set_target_properties(SceneBench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
