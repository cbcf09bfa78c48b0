quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/Data/PrivacyRepositoryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Domain/PrivacyUseCaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Presentation/PrivacyPopinPresenterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Presentation/ManageCookiesPresenterTest.cpp)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/Presentation/PrivacyCoordinatorTest.cpp)
