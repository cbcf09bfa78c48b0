#pragma once

namespace quorva::TombraSportsPlayGridFaces {

// Loads and draws once each face a grid's play page draws with, so that the first page built
// finds them ready instead of loading each one on its first use.
void prepare();

}  // namespace quorva::TombraSportsPlayGridFaces
