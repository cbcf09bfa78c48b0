// One stake keystroke at the largest cart the rules allow (20 single bets): the cart computed
// again, the bet row and the summary rebuilt and the cart screen's widgets updated in place,
// against the winnings step of the same cart alone (the arithmetic the keystroke exists for);
// the cart computed again without the screen is printed between the two, and so is what Qt
// itself asks of the keystroke's screen side: a repaint request for each of the two widgets
// that change (the stake field and the winnings of the row), with nothing formatted or built.
// Both are counted in instructions under callgrind (valgrind), each side in a run of its own
// that collects only around its loop; the keystroke's wall time is measured natively too, to
// compare with a 16 ms frame. The last line is "ratio <keystroke/winnings>" in instructions.

#include "app/Feature/Deruv/CartFeature/Domain/CartGainUseCase.h"
#include "app/Feature/Deruv/CartFeature/Domain/GainComputableModel.h"
#include "app/Feature/Deruv/CartFeature/Presentation/MyCartTabViewController.h"
#include "designsystem/ZNTFontRegistry.h"
#include "platform/ui/Animations.h"

#include "tests/Support/Fakes/FakeServiceCartRemoteDataSource.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"
#include "tests/app/Feature/Deruv/CartFeature/CartScreenStack.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <valgrind/callgrind.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kBets = 20;
constexpr int kKeystrokes = 200;

// The cart screen over 20 single bets, on screen.
struct KeystrokeScreen {
    KeystrokeScreen() {
        platform::ui::Animations::setEnabled(false);
        for (int i = 1; i <= kBets; ++i) {
            stack.offer->addSelection(i, i * 10 + 1, 1, 1.2 + 0.05 * i);
            stack.add(i * 10 + 1);
        }
        stack.cartUseCase->selectBetListType(quorva::BetListType::single, [](quorva::CartDomainModel) {});
        queue->runUntilIdle();
        betId = stack.cartRepository->getCart()->betList.front().id;
        screen = std::make_shared<quorva::MyCartTabViewController>(stack.presenter);
        screen->view()->resize(390, 844);
        screen->view()->show();
        screen->beginAppearanceTransition(true, false);
        screen->endAppearanceTransition();
        QCoreApplication::sendPostedEvents();
    }

    // What a digit typed into the first row sets off: the stake to the cart use case, the
    // recomputed cart back to the row and the summary, their widgets and layout.
    void keystroke(int i) {
        stack.presenter->didChangeStake(betId, 1 + i % 100);
        QCoreApplication::sendPostedEvents();
    }

    // The first row's widget of that name.
    QWidget* rowWidget(const char* suffix) const {
        const auto name = QStringLiteral("ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.%1").arg(suffix);
        const auto found = screen->view()->findChildren<QWidget*>(name);
        return found.isEmpty() ? nullptr : found.front();
    }

    quorva::test::RealmTestEnvironment environment;
    std::shared_ptr<platform::ManualQueue> queue = std::make_shared<platform::ManualQueue>();
    quorva::test::CartScreenStack stack{std::make_shared<quorva::test::FakeServiceCartRemoteDataSource>(), queue};
    std::string betId;
    std::shared_ptr<quorva::MyCartTabViewController> screen;
};

// The winnings of the same computed cart, and nothing else.
struct WinningsStep {
    explicit WinningsStep(KeystrokeScreen& screen)
        : cart(screen.stack.cartStore->currentCart()),
          gain(screen.stack.grid, screen.stack.configuration),
          limits(gain.getLimits()) {}

    void step(int i) {
        cart.betList.front().stake = 1 + i % 100;
        quorva::GainsUpdate::updateGains(cart, gain, limits);
    }

    quorva::CartDomainModel cart;
    quorva::CartGainUseCase gain;
    quorva::CartGainUseCase::Limits limits;
};

int runSide(const std::string& side) {
    KeystrokeScreen screen;
    WinningsStep winnings(screen);
    QWidget* const field = screen.rowWidget("single.staketextfield");
    QWidget* const earnings = screen.rowWidget("single.winningsvalue");
    if (!field || !earnings) return 1;
    // One warm-up turn each, so that first-use costs stay out of the count.
    screen.keystroke(0);
    winnings.step(0);
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 1; i <= kKeystrokes; ++i) {
        if (side == "keystroke") {
            screen.keystroke(i);
        } else if (side == "repaint") {
            field->update();
            earnings->update();
            QCoreApplication::sendPostedEvents();
        } else if (side == "cart") {
            screen.stack.cartUseCase->updateStake(screen.betId, 1 + i % 100, [](const quorva::CartUseCase::SharedCart&) {});
        } else {
            winnings.step(i);
        }
    }
    CALLGRIND_TOGGLE_COLLECT;
    return winnings.cart.singleTotalWinnings ? 0 : 1;
}

// The instructions a callgrind run collected, from its output file.
long long collectedInstructions(const std::string& file) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("summary:", 0) == 0 || line.rfind("totals:", 0) == 0) return std::stoll(line.substr(line.find(':') + 1));
    }
    return -1;
}

long long instructionsPerTurn(const char* self, const std::string& side, const std::string& folder) {
    const std::string out = folder + "/callgrind." + side;
    const std::string command = "valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file=" + out + " '" +
                                self + "' --side " + side + " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return -1;
    const long long total = collectedInstructions(out);
    return total < 0 ? -1 : total / kKeystrokes;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ZNTDesignSystem::ZNTFontRegistry::registerFonts();
    if (argc == 3 && std::string(argv[1]) == "--side") return runSide(argv[2]);

    // Native time of one keystroke: the median of single turns.
    std::vector<double> micros;
    {
        KeystrokeScreen screen;
        screen.keystroke(0);
        for (int i = 1; i <= kKeystrokes; ++i) {
            const auto start = std::chrono::steady_clock::now();
            screen.keystroke(i);
            micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::sort(micros.begin(), micros.end());
    std::printf("keystroke wall time: median %.0f us, max %.0f us (frame 16000 us)\n", micros[micros.size() / 2],
                micros.back());

    const quorva::test::TemporaryDirectory folder;
    const long long keystroke = instructionsPerTurn(argv[0], "keystroke", folder.path().string());
    const long long cart = instructionsPerTurn(argv[0], "cart", folder.path().string());
    const long long repaint = instructionsPerTurn(argv[0], "repaint", folder.path().string());
    const long long winnings = instructionsPerTurn(argv[0], "winnings", folder.path().string());
    if (keystroke <= 0 || winnings <= 0) {
        std::printf("callgrind run failed (is valgrind installed?)\n");
        return 1;
    }
    std::printf("keystroke, screen included (%d bets): %lld instructions\n", kBets, keystroke);
    std::printf("the cart computed again, no screen: %lld instructions\n", cart);
    std::printf("Qt's repaint requests alone (the two widgets that change): %lld instructions\n", repaint);
    std::printf("winnings step alone: %lld instructions\n", winnings);
    std::printf("ratio %.2f\n", static_cast<double>(keystroke) / static_cast<double>(winnings));
    return 0;
}
