#pragma once

#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertsPagingViewDelegate.h"

namespace quorva {

// The receiver of an advert page's taps (the carousel): the same three reports as its host's.
using AdvertViewDelegate = AdvertsPagingViewDelegate;

}  // namespace quorva
