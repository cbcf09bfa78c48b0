# The coverage hook and the driver: mutation engine, run loop and scratch folder.
set(FUZZ_DRIVER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Coverage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FuzzDriver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Mutator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Scratch.cpp)
# The remote-configuration chain that two targets stand on.
set(FUZZ_CONFIGURATION_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ConfigurationChain.cpp)
# Each target names, in CMakeLists.txt, the readers it puts under test.
# The program that runs every target's seeds, in the ordinary build.
set(FUZZ_SEEDS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/FuzzSeeds.cpp)
