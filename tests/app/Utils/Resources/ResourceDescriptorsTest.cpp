/*
 * Turns resource descriptors into live views, cells and controllers. Each test registers a builder
 * or factory for a descriptor, then asks the R helpers for an object of a given class and expects
 * null when nothing is registered or the class does not fit. The registries are static and outlive
 * a test, so the fixture notes the builder names and clears them when it is destroyed.
 */
#include "app/Utils/Resources/ResourceDescriptors.h"

#include "app/Utils/Resources/R.h"

#include "tests/designsystem/DesignSystemTestSupport.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

namespace quorva {
namespace {

using platform::ui::IndexPath;
using platform::ui::NibOptions;

// Bare subclasses that give the typed helpers distinct classes to match. None declares Q_OBJECT,
// so they are told apart by their C++ run-time type.
class EmptyStateView final : public QWidget {};
class DetailsCell final : public platform::ui::TableViewCell {};
class DateCell final : public platform::ui::CollectionViewCell {};
class HomeScreen final : public platform::ui::ViewController {};

// Registers builders for the test and takes them away again, so that files stay unknown to
// the other tests.
class ResourceDescriptorsTest : public ::testing::Test {
protected:
    // Qt needs an application object before the first widget is made, so this comes ahead of every
    // test body.
    ResourceDescriptorsTest() { ZNTDesignSystem::testing::ensureApplication(); }
    // The builders capture this fixture, so they have to leave the registry before it goes; a
    // later call would write through a dangling pointer. The two storyboard entries are removed
    // after every test, including those that never registered them.
    ~ResourceDescriptorsTest() override {
        for (const std::string& name : m_builders) platform::ui::Nib::unregisterBuilder(name);
        platform::ui::Storyboard::unregisterViewController("Home", "HomeViewController");
        platform::ui::Storyboard::unregisterViewController("TombraSports", "TombraFootTabViewController");
    }

    // Registers a builder that returns two top-level objects, a new Top and then a plain QObject,
    // so that tests can follow the object nobody asked for. When made is given it receives guarded
    // pointers in that same order, index 0 for Top and 1 for the extra. It is captured by address
    // and must outlive each call of the builder.
    template <class Top>
    void build(const NibResource& nib, std::vector<QPointer<QObject>>* made = nullptr) {
        m_builders.push_back(nib.name);
        platform::ui::Nib::registerBuilder(nib.name, [this, made](QObject* owner, const NibOptions& options) {
            auto* top = new Top;
            auto* extra = new QObject;
            lastOwner = owner;
            lastOptions = options;
            if (made) {
                made->emplace_back(top);
                made->emplace_back(extra);
            }
            return std::vector<QObject*>{top, extra};
        });
    }

    QObject* lastOwner = nullptr;
    NibOptions lastOptions;

private:
    std::vector<std::string> m_builders;
};

TEST_F(ResourceDescriptorsTest, FirstView_OfTheViewClass_OrNothing_WithOwnerAndOptionsPassedOn) {
    std::vector<QPointer<QObject>> made;
    build<EmptyStateView>(R::nib::boostedOddsEmptyView(), &made);
    QObject owner;
    // The view comes back without an owner, so the unique_ptr deletes it at the end of the test.
    std::unique_ptr<EmptyStateView> view(
        R::firstView<EmptyStateView>(R::nib::boostedOddsEmptyView(), &owner, {{"style", QVariant(2)}}));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(lastOwner, &owner);
    EXPECT_EQ(lastOptions.at("style").toInt(), 2);
    EXPECT_TRUE(made[1].isNull()) << "the objects not handed back are not kept";

    // Emptied so that indexes 0 and 1 refer to the objects of the next call.
    made.clear();
    // The builder makes an EmptyStateView, so a request for a QLabel matches nothing and both
    // objects have to be destroyed.
    EXPECT_EQ(R::firstView<QLabel>(R::nib::boostedOddsEmptyView()), nullptr);
    EXPECT_TRUE(made[0].isNull());
    EXPECT_TRUE(made[1].isNull());

    EXPECT_EQ(R::firstView<EmptyStateView>(R::nib::myBetsEmptyView()), nullptr) << "no builder under that name";
    EXPECT_EQ(R::instantiate(R::nib::myBetsEmptyView()).size(), 0u);
}

TEST_F(ResourceDescriptorsTest, CellFiles_RegisteredUnderTheirReuseIdentifier_DequeuedTyped) {
    build<DetailsCell>(R::nib::betShareDetailsTableViewCell());
    platform::ui::TableView table;
    R::registerCell(table, R::nib::betShareDetailsTableViewCell());
    // The identifier differs from the file name; the descriptor and the record both carry it.
    auto* fromRecord = R::dequeueReusableCell<DetailsCell>(table, R::reuseIdentifier::betshareDetailsTableViewCell(),
                                                           IndexPath{0, 0});
    ASSERT_NE(fromRecord, nullptr);
    EXPECT_EQ(fromRecord->reuseIdentifier(), "BetshareDetailsTableViewCell");
    EXPECT_NE(R::dequeueReusableCell<DetailsCell>(table, R::nib::betShareDetailsTableViewCell(), IndexPath{0, 1}),
              nullptr);
    // A cell of another class gives nothing, without throwing.
    EXPECT_EQ(R::dequeueReusableCell<DateCell>(table, R::nib::betShareDetailsTableViewCell(), IndexPath{0, 2}), nullptr);

    // A QLabel is not a cell, so this file builds without giving the grid anything it can use as
    // one.
    build<QLabel>(R::nib::tombraSportsDateCollectionViewCell());
    build<DateCell>(R::nib::dateShortcutCollectionViewCell());
    platform::ui::CollectionView grid;
    R::registerCell(grid, R::nib::tombraSportsDateCollectionViewCell());
    R::registerCell(grid, R::nib::dateShortcutCollectionViewCell());
    EXPECT_NE(R::dequeueReusableCell<DateCell>(grid, R::nib::dateShortcutCollectionViewCell(), IndexPath{0, 0}), nullptr);
    EXPECT_EQ(R::dequeueReusableCell<DateCell>(grid, R::nib::tombraSportsDateCollectionViewCell(), IndexPath{0, 1}),
              nullptr)
        << "a file that makes no cell leaves a plain cell in the row";
}

TEST_F(ResourceDescriptorsTest, StoryboardControllers_NewOnEveryCall_NothingWhenMissingOrOfAnotherClass) {
    EXPECT_EQ(R::storyboard::homeViewController(), nullptr);
    // The arguments are the storyboard, the identifier, the name of the class built, and the
    // factory.
    R::registerViewController(R::storyboard::home(), "HomeViewController", "HomeViewController",
                              [] { return std::make_shared<HomeScreen>(); });
    const auto first = R::storyboard::homeViewController();
    const auto second = R::storyboard::homeViewController();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(std::dynamic_pointer_cast<HomeScreen>(first), nullptr);

    // The factory is the same in both registrations; only the class name changes. The accessor
    // gives null for HomeViewController and an object for TombraSportsTabViewController, so it is
    // the registered name that decides, not the type of the object made. The second call replaces
    // the entry under the same identifier.
    R::registerViewController(R::storyboard::tombraSports(), "TombraFootTabViewController", "HomeViewController",
                              [] { return std::make_shared<HomeScreen>(); });
    EXPECT_EQ(R::storyboard::tombraFootTabViewController(), nullptr);
    R::registerViewController(R::storyboard::tombraSports(), "TombraFootTabViewController",
                              "TombraSportsTabViewController", [] { return std::make_shared<HomeScreen>(); });
    EXPECT_NE(R::storyboard::tombraFootTabViewController(), nullptr);
}

}  // namespace
}  // namespace quorva
