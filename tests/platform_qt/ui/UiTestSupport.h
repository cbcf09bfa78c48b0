#pragma once

#include "platform/ui/Animations.h"
#include "platform/ui/ViewController.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::ui::testing {

// One widget application for the whole test program, shared with the other Qt tests;
// made before the first test (QtTestApplication.cpp) and deliberately never destroyed.
inline void ensureApplication() {
    if (QCoreApplication::instance()) return;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "platform_qt_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    (void)application;
}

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
