quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/MyQRCodesPresenterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MyQRCodesDetailsPresenterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsMyGridsPresenterTest.cpp)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/MyQRCodesTabViewControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MyQRCodesDetailsViewControllerTest.cpp)
# Names of their own file scope are also ones of neighbours in the same batch.
quorva_compile_alone(MyQRCodesDetailsPresenterTest.cpp MyQRCodesPresenterTest.cpp TombraSportsMyGridsPresenterTest.cpp)
