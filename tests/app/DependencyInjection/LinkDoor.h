#pragma once

#include "tests/app/DependencyInjection/LaunchedApp.h"

#include "app/Navigation/LinkHandOff.h"
#include "platform/core/Url.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace quorva::test {

// The running app's door for links, as its process entry opens it: links that other starts
// hand over through the data folder's socket reach the app delegate.
struct LinkDoor {
    LinkDoor(AppRun& app, const std::filesystem::path& data) : links(LinkHandOff::socketNameFor(data)) {
        EXPECT_TRUE(links.listen([&app](const std::string& link) { app.launch->delegate()->openUrl(platform::Url(link)); }));
    }
    LinkHandOff links;
};

}  // namespace quorva::test
