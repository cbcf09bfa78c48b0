#pragma once

namespace backend {

// The tables of the two database files, declared once: the generator writes its files with
// them, and test fixtures and benchmarks create their databases from them, so none of them
// can keep an older shape.
const char* offerSchema();
const char* resultsSchema();

}  // namespace backend
