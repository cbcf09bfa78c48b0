/*
 * Exercises a static service registry that maps a type's unqualified name to a factory. A
 * singleton is built at its first resolution and then shared, while a transient runs its factory
 * every time; resolving an unknown type gives null. The small protocols and classes at the top
 * serve as keys and services, and the fixture empties the registry around each test because its
 * state is shared by the whole process.
 */
#include "app/Utils/DependencyInjection/ServiceLocator.h"

#include <gtest/gtest.h>

#include <thread>

namespace quorva {
namespace {

class GreeterProtocol {
public:
    virtual ~GreeterProtocol() = default;
    virtual std::string greet() const = 0;
};
// The word lets a test tell which registration's factory built the object.
class Greeter : public GreeterProtocol {
public:
    explicit Greeter(std::string word = "hello") : m_word(std::move(word)) {}
    std::string greet() const override { return m_word; }

private:
    std::string m_word;
};
class ClockLikeProtocol {
public:
    virtual ~ClockLikeProtocol() = default;
};
class ClockLike : public ClockLikeProtocol {};

// Keeps its dependencies public so that a test can compare them with what the locator returns.
class Consumer {
public:
    Consumer(std::shared_ptr<GreeterProtocol> greeter, std::shared_ptr<ClockLikeProtocol> clock)
        : greeter(std::move(greeter)), clock(std::move(clock)) {}
    std::shared_ptr<GreeterProtocol> greeter;
    std::shared_ptr<ClockLikeProtocol> clock;
};

// Factory and Target are never instantiated; they only provide a generic type name to spell out.
template <class T>
class Factory {};
struct Target {};

namespace other {
// Shares its unqualified name with the protocol above, and so its key, but is an unrelated type.
class GreeterProtocol {
public:
    virtual ~GreeterProtocol() = default;
};
}  // namespace other

// Resetting beforehand drops anything registered earlier in the process. Resetting afterwards
// matters because several factories capture local variables by reference and must not stay
// registered once the test has returned.
class ServiceLocatorTest : public ::testing::Test {
protected:
    void SetUp() override { ServiceLocator::resetForTesting(); }
    void TearDown() override { ServiceLocator::resetForTesting(); }
};

TEST(TypeNameTest, KeyIsUnqualifiedNameWithGenericArguments) {
    EXPECT_EQ(typeName<GreeterProtocol>(), "GreeterProtocol");
    EXPECT_EQ(typeName<Factory<Target>>(), "Factory<Target>");
    EXPECT_EQ(typeName<other::GreeterProtocol>(), "GreeterProtocol");
    // Qualifiers are removed at every nesting level, not just the outermost: d::X<e::Y> inside the
    // argument list becomes X<Y>.
    EXPECT_EQ(unqualifiedTypeName("a::b::Moya<c::ZNTApiTarget, d::X<e::Y>>"), "Moya<ZNTApiTarget, X<Y>>");
    // GCC and Clang spell the unnamed namespace differently, and both spellings have to give the
    // same key.
    EXPECT_EQ(unqualifiedTypeName("{anonymous}::Foo"), "Foo");
    EXPECT_EQ(unqualifiedTypeName("(anonymous namespace)::Foo"), "Foo");
}

TEST_F(ServiceLocatorTest, ResolveUnregistered_IsEmptyAndChangesNothing) {
    EXPECT_EQ(ServiceLocator::resolve<GreeterProtocol>(), nullptr);
    EXPECT_FALSE(ServiceLocator::isRegistered<GreeterProtocol>());
    EXPECT_FALSE(ServiceLocator::hasSharedInstance<GreeterProtocol>());
}

TEST_F(ServiceLocatorTest, SingletonIsBuiltOnceAtFirstResolution) {
    int builds = 0;
    ServiceLocator::registerSingleton<GreeterProtocol>([&] {
        ++builds;
        return std::make_shared<Greeter>();
    });
    // Registering alone builds nothing.
    EXPECT_EQ(builds, 0);
    const auto first = ServiceLocator::resolve<GreeterProtocol>();
    const auto second = ServiceLocator::resolve<GreeterProtocol>();
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(ServiceLocator::hasSharedInstance<GreeterProtocol>());
}

TEST_F(ServiceLocatorTest, TransientRunsFactoryAtEachResolution) {
    int builds = 0;
    ServiceLocator::registerTransient<GreeterProtocol>([&] {
        ++builds;
        return std::make_shared<Greeter>();
    });
    const auto first = ServiceLocator::resolve<GreeterProtocol>();
    const auto second = ServiceLocator::resolve<GreeterProtocol>();
    EXPECT_EQ(builds, 2);
    EXPECT_NE(first, second);
    EXPECT_FALSE(ServiceLocator::hasSharedInstance<GreeterProtocol>());
}

TEST_F(ServiceLocatorTest, ReregistrationReplacesFactoryAndDropsSharedInstance) {
    ServiceLocator::registerSingleton<GreeterProtocol>([] { return std::make_shared<Greeter>("old"); });
    const auto old = ServiceLocator::resolve<GreeterProtocol>();

    ServiceLocator::registerSingleton<GreeterProtocol>([] { return std::make_shared<Greeter>("new"); });
    // The new registration discards the stored object straight away, without waiting for the next
    // resolution.
    EXPECT_FALSE(ServiceLocator::hasSharedInstance<GreeterProtocol>());
    const auto fresh = ServiceLocator::resolve<GreeterProtocol>();
    EXPECT_EQ(fresh->greet(), "new");
    EXPECT_EQ(old->greet(), "old");  // earlier holders keep theirs

    ServiceLocator::registerTransient<GreeterProtocol>([] { return std::make_shared<Greeter>("t"); });
    EXPECT_FALSE(ServiceLocator::hasSharedInstance<GreeterProtocol>());
    // Each call returns a temporary shared_ptr that lives until the comparison ends, so the two
    // objects exist together and cannot share an address.
    EXPECT_NE(ServiceLocator::resolve<GreeterProtocol>(), ServiceLocator::resolve<GreeterProtocol>());
}

TEST_F(ServiceLocatorTest, FactoryMayResolveOtherServices_SingletonStoredFirst) {
    bool clockStoredBeforeConsumerBuilt = false;
    ServiceLocator::registerSingleton<ClockLikeProtocol>([] { return std::make_shared<ClockLike>(); });
    ServiceLocator::registerTransient<GreeterProtocol>([] { return std::make_shared<Greeter>(); });
    // This factory calls back into the locator while its own resolution is still running, so
    // nested resolution must work. C++ leaves the order of the two constructor arguments open, but
    // both are resolved before the flag is read.
    ServiceLocator::registerSingleton<Consumer>([&] {
        auto consumer = std::make_shared<Consumer>(ServiceLocator::require<GreeterProtocol>(),
                                                   ServiceLocator::require<ClockLikeProtocol>());
        // The clock is stored as soon as its own resolution finishes, while the consumer is not
        // stored until its factory has returned.
        clockStoredBeforeConsumerBuilt = ServiceLocator::hasSharedInstance<ClockLikeProtocol>() &&
                                         !ServiceLocator::hasSharedInstance<Consumer>();
        return consumer;
    });
    const auto consumer = ServiceLocator::resolve<Consumer>();
    ASSERT_NE(consumer, nullptr);
    EXPECT_TRUE(clockStoredBeforeConsumerBuilt);
    EXPECT_EQ(consumer->clock, ServiceLocator::resolve<ClockLikeProtocol>());
}

TEST_F(ServiceLocatorTest, ConcreteClassAndProtocolAreDifferentKeys) {
    ServiceLocator::registerSingleton<GreeterProtocol>([] { return std::make_shared<Greeter>(); });
    // Keys ignore inheritance: a Greeter registered under its protocol is not found under its own
    // class.
    EXPECT_EQ(ServiceLocator::resolve<Greeter>(), nullptr);

    // Clears the first registration so that the opposite direction is tested alone.
    ServiceLocator::resetForTesting();
    ServiceLocator::registerSingleton<Greeter>([] { return std::make_shared<Greeter>(); });
    EXPECT_EQ(ServiceLocator::resolve<GreeterProtocol>(), nullptr);
}

TEST_F(ServiceLocatorTest, TransientKeyForwardingToSingletonClassReachesOneObject) {
    ServiceLocator::registerSingleton<Greeter>([] { return std::make_shared<Greeter>(); });
    // This factory runs at each resolution but hands on the stored Greeter, so the protocol and
    // the class lead to one object. The cast shares ownership with the singleton and makes no
    // copy.
    ServiceLocator::registerTransient<GreeterProtocol>(
        [] { return std::static_pointer_cast<GreeterProtocol>(ServiceLocator::require<Greeter>()); });
    EXPECT_EQ(ServiceLocator::resolve<GreeterProtocol>(), ServiceLocator::resolve<GreeterProtocol>());
    EXPECT_EQ(ServiceLocator::resolve<GreeterProtocol>().get(), ServiceLocator::resolve<Greeter>().get());
}

TEST_F(ServiceLocatorTest, SameUnqualifiedNameOfAnotherTypeDoesNotConvert) {
    ServiceLocator::registerSingleton<GreeterProtocol>([] { return std::make_shared<Greeter>(); });
    // The key matches, so the factory runs and the singleton is stored, but the object is of
    // another type and the result is null.
    EXPECT_EQ(ServiceLocator::resolve<other::GreeterProtocol>(), nullptr);
    EXPECT_TRUE(ServiceLocator::hasSharedInstance<GreeterProtocol>());  // built, stays stored
}

TEST_F(ServiceLocatorTest, ConcurrentFirstResolutionsShareOneSingleton) {
    // Atomic because a locator that let two threads build at once would call the factory
    // concurrently, and the count has to stay reliable in exactly that case.
    std::atomic<int> builds = 0;
    ServiceLocator::registerSingleton<GreeterProtocol>([&] {
        ++builds;
        return std::make_shared<Greeter>();
    });
    // Sized up front so that each thread writes its own slot and the vector never reallocates
    // under them.
    std::vector<std::shared_ptr<GreeterProtocol>> seen(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // The index is captured by value, since the loop changes it while the threads run.
        threads.emplace_back([&, i] { seen[i] = ServiceLocator::resolve<GreeterProtocol>(); });
    }
    // All threads have to finish before the results are read and the locals they refer to go out
    // of scope.
    for (auto& t : threads) t.join();
    EXPECT_EQ(builds.load(), 1);
    for (const auto& s : seen) EXPECT_EQ(s, seen.front());
}

}  // namespace
}  // namespace quorva
