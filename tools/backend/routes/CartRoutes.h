#pragma once

#include "BackendClock.h"
#include "BackendOptions.h"
#include "Routes.h"

#include <string>

namespace backend {

// The remote cart service: one stored cart per posted body, with its code image.
//   POST /service-cart/v1/carts?size=N   stores the JSON body; 201, a DataMatrix PNG of its
//                                        "datamatrix_content" (about N pixels wide) and the
//                                        stored cart's id in "X-Object-Id"; 400 for a body
//                                        that is not a JSON object with that text
//   GET  /service-cart/v1/carts/<id>     the stored cart as JSON, or its image when the
//                                        request accepts "image/png"; 404 when unknown. Its
//                                        "status" is "pending", or "validated" once the clock
//                                        passed the options' validation delay after the post
// Test endpoints:
//   any  /_test/carts/answer?mode=M[&slowMs=N]   how later posts are answered (CartServiceOptions)
//   GET  /_test/carts                            {"posts", "inFlight", "maxInFlight", "carts":[{"id","body"}]}
//   POST /_test/carts/reset                      forgets the carts and the counters
//   any  /_test/carts/status?id=X&value=Y        the "status" text a stored cart reads back with,
//                                                whatever the clock says
void addCartRoutes(Routes& routes, const BackendClock& clock, const CartServiceOptions& options);

// A greyscale PNG of a DataMatrix of `content`, about `size` pixels wide.
std::string dataMatrixPng(const std::string& content, int size);

}  // namespace backend
