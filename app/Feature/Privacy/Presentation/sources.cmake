quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/PrivacyLinks.h
  ${CMAKE_CURRENT_LIST_DIR}/PrivacyLinks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrivacyPopinViewProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/PrivacyPopinPresenterProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/PrivacyPopinPresenter.h
  ${CMAKE_CURRENT_LIST_DIR}/PrivacyPopinPresenter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ManageCookiesViewProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/ManageCookiesPresenterProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/ManageCookiesPresenter.h
  ${CMAKE_CURRENT_LIST_DIR}/ManageCookiesPresenter.cpp)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/PrivacyPopinViewController.h
  ${CMAKE_CURRENT_LIST_DIR}/PrivacyPopinViewController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ManageCookiesViewController.h
  ${CMAKE_CURRENT_LIST_DIR}/ManageCookiesViewController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrivacyCoordinator.h
  ${CMAKE_CURRENT_LIST_DIR}/PrivacyCoordinator.cpp)
quorva_sources(GALLERY
  ${CMAKE_CURRENT_LIST_DIR}/PrivacyPopinViewControllerGallery.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ManageCookiesViewControllerGallery.cpp)
# Names of their own file scope are also ones of neighbours in the same batch.
quorva_compile_alone(ManageCookiesViewController.cpp PrivacyPopinViewController.cpp)
