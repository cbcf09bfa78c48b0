list(APPEND APP_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ShimmerPhase.h
  ${CMAKE_CURRENT_LIST_DIR}/ShimmerPhase.cpp)
list(APPEND APP_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/LottieAnimationView.h
  ${CMAKE_CURRENT_LIST_DIR}/LottieAnimationView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShimmerView.h
  ${CMAKE_CURRENT_LIST_DIR}/ShimmerView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnimatedLoader.h
  ${CMAKE_CURRENT_LIST_DIR}/AnimatedLoader.cpp)
