#pragma once

#include "Routes.h"

#include <string>

namespace backend {

// The paper-ticket check, signed with the key "welr-nuhj" of the secrets file (a JSON object
// of texts by name; no file or no key answers 503).
//   GET /mrcd/voucher/sport?wagerNums=A-B-C&token=T   with "Date" and "User-Agent": 401 unless
//       T = hex(HMAC-SHA256(key, hex(MD5(Date + wagerNums + User-Agent)))); else a JSON array
//       of one wager. B is the winnings in cents; C picks the answer: 1NNN status NNN,
//       2NNN status -NNN, 9000 an empty array, 9404 / 9500 that HTTP status, 9999 a broken body.
// Test endpoints:
//   GET /_test/tickets                      {"checks": N, "last": {"wagerNums","date","userAgent"}}
//   GET /_test/tickets/image?text=X&size=N  a DataMatrix PNG of X, N pixels wide (default 240)
void addTicketRoutes(Routes& routes, const std::string& secretsFile);

}  // namespace backend
