#pragma once

#include "BackendClock.h"
#include "BackendOptions.h"
#include "Routes.h"

namespace backend {

// The zipped SQLite databases, generated on the first request and then served from memory:
//   GET  /service-sport-zentrova-bff/v1/files/sznt_mobile_offre.sqlite.zip   offer database
//   GET  /service-sport-zentrova-bff/v1/files/sznt_mobile_res.sqlite.zip     results database
//   POST /_test/databases/next   the data change: both files are generated again from the next seed
//   POST /_test/databases/answer?answer=ok|corrupt|not-sqlite|truncated|slow   the bad downloads
//   POST /_test/databases/results-next   the next results file of the same offer
//   POST /_test/databases/pool-grid?draw=<numtir_interne>&status=resulted|cancelled   a draw of the
//        offer settled in the results file while the offer still lists it (404: no such draw)
// Each answer carries an ETag; a request whose If-None-Match names it gets 304 and no body.
void addDatabaseRoutes(Routes& routes, const BackendClock& clock, const DatabaseOptions& options);

}  // namespace backend
