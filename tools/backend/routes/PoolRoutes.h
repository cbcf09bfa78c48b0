#pragma once

#include "Routes.h"

namespace backend {

// The pool game's two services, answered from the request alone.
//   POST /service-poolselection/v1/games/<game>/pools/<pool>/selections/quickpick
//        body {"quickpick_mode": "weighted"|"gambling"|"secured", "formula": "..."}: 200 and
//        {"marks": [...]}, one text per match (15, the longest grid; a client ignores those
//        past its grid), the doubles then the triples the formula asks for coming first, as many
//        as the limits of the game's grid type allow;
//        400 {"code": "3"} for a body it cannot read
//   GET  /service-poolstat/v1/games/<game>/pools/<pool>/estimated_shares/?marks=1-N-2&winneronly=1
//        200 and one division per possible rank (at most 4): {"division", "single_bet_count",
//        "estimated_amounts": [{"value", "currency": "EUR", "scale": 2}]}; 400 {"code": "2"}
//        without marks
// Test endpoints:
//   any  /_test/pool/answer?service=quickpick|estimate&mode=M   how later requests are answered:
//        "ok"; "refused" (quick pick: 409 {"code": "5"}, too few wagers; estimate: 404
//        {"code": "1"}, no statistics); "error" (500 {"code": "9"}); "malformed" (200, a body
//        that is not the answer)
//   GET  /_test/pool/requests    {"quickpick": [{"path", "body"}], "estimate": [{"path", "query"}]}
void addPoolRoutes(Routes& routes);

}  // namespace backend
