/*
 * Reduces a whole offer list to one 64-bit number. The overloads of `add` walk it from days to
 * events, rows and fields, down to bytes that are mixed into a single running value, so the order
 * of the calls is part of the result. A field added to a model has to be added here by hand; until
 * then a change in it goes unnoticed.
 */
#include "app/Feature/OddsBettingOffer/Presentation/OfferListFingerprint.h"

#include <optional>
#include <string>
#include <type_traits>
#include <variant>

namespace quorva {

namespace {

// FNV-1a over each field in turn; strings and lists carry their length, so that fields cannot
// run into each other.
class Digest {
public:
    std::uint64_t value() const { return m_value; }

    // Whole numbers, flags, enums and lengths all end up here as eight bytes. A plain int matches
    // this, the bool and the double overload equally well and does not compile, hence the casts; a
    // `const char*` would silently pick the bool one.
    void add(std::int64_t number) { bytes(&number, sizeof number); }
    void add(bool flag) { add(std::int64_t{flag ? 1 : 0}); }
    void add(double number) { bytes(&number, sizeof number); }
    void add(const std::string& text) {
        // Without the length, "ab" then "c" would feed the same bytes as "a" then "bc".
        add(static_cast<std::int64_t>(text.size()));
        bytes(text.data(), text.size());
    }
    void add(platform::Date date) { add(static_cast<std::int64_t>(date.time_since_epoch().count())); }
    template <class Enum>
        requires std::is_enum_v<Enum>
    void add(Enum value) {
        add(static_cast<std::int64_t>(value));
    }
    template <class T>
    void add(const std::optional<T>& value) {
        // The flag keeps an empty value apart from one that holds 0.
        add(value.has_value());
        if (value) add(*value);
    }
    template <class T>
    void add(const std::vector<T>& values) {
        add(static_cast<std::int64_t>(values.size()));
        for (const auto& value : values) add(value);
    }

    void add(const DateSectionHeaderUIModel& header) {
        add(header.title);
        add(header.date);
    }
    void add(const OutcomePercentUIModel& percent) {
        add(percent.label);
        add(percent.isZero);
        add(percent.percent);
    }
    void add(const OutcomeUIModel& outcome) {
        add(outcome.odds);
        add(outcome.lib);
        add(outcome.pos);
        add(outcome.isValid);
        add(outcome.isSelected);
        add(outcome.winner);
        add(outcome.percent);
    }
    void add(const EventDetailsUIModel& model) {
        const auto& details = model.eventDetails;
        add(model.eventId);
        add(details.eventId);
        add(details.sportId);
        add(details.match);
        add(details.handicap);
        add(details.sport);
        add(details.competition);
        add(details.compFlag);
        add(details.end);
        add(details.index);
        add(details.templateName);
        add(details.moreMarketCount);
        add(details.isFavorite);
        add(details.isMarketLabelSeparated);
    }
    void add(const MarketDescriptionUIModel& model) {
        add(model.marketId);
        add(model.title);
        add(model.index);
        add(model.marketTypeId);
    }
    // The four fields the outcome rows have in common; each caller adds its outcomes itself, as
    // their types differ.
    template <class Outcomes>
    void addOutcomeRow(const Outcomes& model) {
        add(model.eventId);
        add(model.marketId);
        add(model.index);
        add(model.marketTypeId);
    }
    void add(const TwoColumnsOneLineUIModel& model) {
        addOutcomeRow(model);
        add(model.outcomes);
    }
    void add(const ThreeColumnsOneLineUIModel& model) {
        addOutcomeRow(model);
        add(model.outcomes);
    }
    void add(const OneColumnXLinesUIModel& model) {
        addOutcomeRow(model);
        add(model.outcome);
    }
    void add(const ShowMoreOrLessUIModel& model) {
        add(model.id);
        add(model.showMoreState);
    }
    void add(const SeparatorUIModel& model) { add(model.identifier); }
    void add(const PromoPageUIModel& model) {
        add(model.id);
        add(model.title);
        add(model.imageUrl);
        add(model.actionUrl);
        add(model.actionType);
        add(model.initialShimmerOffset);
    }
    void add(const MarketSectionHeaderUIModel& model) {
        add(model.title);
        add(model.identifier);
        add(model.marketTypeId);
        add(model.marketTypeDescription);
        add(model.isNew);
        add(model.isFavorite);
    }
    void add(const OfferListRow& row) {
        // The kind goes in first, so that two kinds of row with equal fields still differ.
        add(static_cast<std::int64_t>(row.value.index()));
        // Each kind of row needs its own `add`: models convert to OfferListRow implicitly, so one
        // without it could end up back in this overload without end.
        std::visit([this](const auto& model) { add(model); }, row.value);
    }
    void add(const OfferEventSection& event) {
        add(event.model);
        add(event.elementsBeforeExpandZone);
        add(event.elementsInsideExpandZone);
        add(event.elementsAfterExpandZone);
    }
    void add(const EventsSectionUIModel& day) {
        add(day.header);
        add(day.events);
    }

private:
    void bytes(const void* data, std::size_t size) {
        const auto* byte = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            // FNV-1a mixes the byte in before it multiplies. The product wraps modulo 2^64, which
            // is well defined for unsigned numbers.
            m_value ^= byte[i];
            m_value *= 1099511628211ULL;
        }
    }

    std::uint64_t m_value = 14695981039346656037ULL;
};

}  // namespace

// Each call has its own Digest and shares no state. Different numbers mean different lists; equal
// ones make equal lists very likely, but do not prove it.
std::uint64_t offerListFingerprint(const std::vector<EventsSectionUIModel>& sections) {
    Digest digest;
    digest.add(sections);
    return digest.value();
}

}  // namespace quorva
