#pragma once

#include "platform/ui/Animations.h"
#include "platform/ui/ViewController.h"

#include "tests/Support/QtEventLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::ui::testing {

using testsupport::ensureApplication;
using testsupport::processEventsUntil;

// Offscreen widgets with instant animations: transitions finish inside the call.
class UiTest : public ::testing::Test {
protected:
    // In the constructor, so that fixtures may hold widgets as members.
    UiTest() {
        ensureApplication();
        Animations::setEnabled(false);
    }
    ~UiTest() override {
        Animations::setEnabled(true);
        Animations::setDurationScale(1.0);
    }
};

// A screen that writes every life-cycle hook it gets to a shared log as "<name>.<hook>".
class RecordingViewController : public ViewController {
public:
    RecordingViewController(std::string name, std::vector<std::string>& log, bool recordsLayout = false)
        : m_name(std::move(name)), m_log(log), m_recordsLayout(recordsLayout) {
        setTitle(m_name);
    }

    void viewDidLoad() override { record("viewDidLoad"); }
    void viewWillAppear(bool animated) override { record("viewWillAppear"); m_lastAnimated = animated; }
    void viewDidAppear(bool /*animated*/) override { record("viewDidAppear"); }
    void viewWillDisappear(bool /*animated*/) override { record("viewWillDisappear"); }
    void viewDidDisappear(bool /*animated*/) override { record("viewDidDisappear"); }
    void viewWillLayoutSubviews() override {
        if (m_recordsLayout) record("viewWillLayoutSubviews");
    }
    void viewDidLayoutSubviews() override {
        if (m_recordsLayout) record("viewDidLayoutSubviews");
    }
    void traitCollectionDidChange(std::optional<TraitCollection> /*previous*/) override {
        record("traitCollectionDidChange");
    }

    bool lastAnimated() const { return m_lastAnimated; }

private:
    void record(const char* hook) { m_log.push_back(m_name + "." + hook); }

    std::string m_name;
    std::vector<std::string>& m_log;
    bool m_recordsLayout;
    bool m_lastAnimated = false;
};

}  // namespace platform::ui::testing
