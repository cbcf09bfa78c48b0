// Gallery entry: money, number and date formatting.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Utils/DesignSystem/ZNTAttributedText.h"
#include "designsystem/core/CurrencyFormatter.h"
#include "designsystem/core/DateFormatter.h"
#include "designsystem/core/DateHelper.h"
#include "designsystem/core/DecimalFormatter.h"
#include "platform/core/Clock.h"

#include <chrono>

namespace quorva::gallery {
namespace {

using namespace ZNTDesignSystem;

// Builds the page in three sections: amounts, plain decimals, then dates. Every row pairs a
// caption, made from the input, with the formatter output. The string argument is ignored, so the
// page is the same whatever is passed.
QWidget* formatting(const std::string&) {
    using namespace std::chrono;
    auto* page = new GalleryPage("Montants et dates");
    page->addSection("CurrencyFormatter (2 décimales / 0 minimum) · ShortCurrencyFormatter");
    // The samples cover padding of short decimals (12.0), a value below one, grouping with
    // rounding (1234567.891), zero and a negative amount.
    for (double amount : {1234.5, 12.0, 0.5, 1234567.891, 0.0, -5.0}) {
        // The formatters return an optional; an absent result shows as a dash, so a row still
        // appears.
        const QString text = qs(CurrencyFormatter::string(amount, 2).value_or("—")) + "   ·   " +
                             qs(CurrencyFormatter::string(amount, 0).value_or("—")) + "   ·   " +
                             qs(ShortCurrencyFormatter::string(amount).value_or("—"));
        page->addRow(QString::number(amount, 'f', 3), page->label(styledText(text, ZNTTextStyle::m_14_semibold_darkblue)));
    }
    page->addSection("DecimalFormatter");
    for (double value : {2.0, 1.5, 1234.5}) {
        page->addRow(QString::number(value), page->label(styledText(qs(DecimalFormatter::string(value).value_or("—")),
                                                                    ZNTTextStyle::f_14_cotes_darkblue)));
    }
    page->addSection("Dates (vendredi 3 juillet 2026, 14h05 à Paris)");
    // The instant is built in UTC: 12:05 on 3 July is 14:05 in Paris, where summer time is two
    // hours ahead.
    const platform::Date now(sys_days(year{2026} / July / day{3}) + hours(12) + minutes(5));
    // The helper gets this fixed instant as its clock, so its results do not depend on the day the
    // page is opened.
    auto clock = std::make_shared<platform::ManualClock>(now);
    const DateHelper helper(clock, "Europe/Paris");
    const DateFormatter french("EEEE d MMMM yyyy", DateFormatter::kFrenchLocale, "Europe/Paris");
    const DateFormatter shortFrench("EEE d MMM 'à' HH:mm", DateFormatter::kFrenchLocale, "Europe/Paris");
    // The first entry tests the day boundary: 2 July 22:30 UTC is already 3 July 00:30 in Paris,
    // the same local day as now. The others are offsets in hours: 365 days back gives 3 July 2025,
    // and 31 days ahead gives 3 August 2026.
    const std::pair<const char*, platform::Date> dates[] = {
        {"aujourd’hui 00h30", platform::Date(sys_days(year{2026} / July / day{2}) + hours(22) + minutes(30))},
        {"maintenant", now},
        {"hier", now - hours(24)},
        {"l’an dernier", now - hours(24 * 365)},
        {"dans un mois", now + hours(24 * 31)},
    };
    for (const auto& [caption, date] : dates) {
        const QString text = qs(helper.timeOrDayMonth(date)) + "   ·   " + qs(french.string(date)) + "   ·   " +
                             qs(shortFrench.string(date));
        page->addRow(caption, page->label(styledText(text, ZNTTextStyle::m_12_medium_darkblue)));
    }
    return page;
}

// Constructing this namespace-scope object does the registration, during static initialisation;
// formatting is handed over as a function pointer and needs no other caller here.
const GalleryRegistration registration{{"DesignSystem", "Formatting", {"money-and-dates"}, formatting, 640}};

}  // namespace
}  // namespace quorva::gallery
