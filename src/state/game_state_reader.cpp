/*
 * Rebuilds a playable game from a saved document, whatever state its values are in. parseState
 * first checks the plot list, the one thing it refuses over, then has each section read by its own
 * helper and passes the finished state to hydrate. Sections travel as pointers into the document,
 * with nullptr standing for missing or of the wrong kind, so a helper needs one test before it
 * settles for defaults. Single values go through asInt, textOr, textOf or isTrue, which absorb
 * wrong types, and `now` stands in for most missing times.
 */
#include "state/game_state_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "config/plants.h"
#include "config/weather_items.h"
#include "game/default_state.h"
#include "game/kitchen_counter.h"
#include "game/soil.h"
#include "game/weather_forecast.h"
#include "l10n/l10n.h"
#include "model/save_range.h"

namespace qm {

using nlohmann::ordered_json;

namespace {

// The first customer of a kitchen read without a counter walks in this long after loading.
constexpr std::int64_t firstCustomerDelayMs = 40000;
// Turning a value back into text recurses once per level; anything nested
// deeper than this reads as null instead of risking the stack.
constexpr std::size_t maxTextDepth = 256;

constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t int64Min = std::numeric_limits<std::int64_t>::min();

// The value under `key`, or nullptr when `object` is no object or lacks the key.
const ordered_json* member(const ordered_json& object, const char* key)
{
    if (!object.is_object()) {
        return nullptr;
    }
    // The result points into the document, so it is good only while that document lives unchanged.
    // A key holding null gives a pointer to that null, not nullptr; isPresent treats the two
    // alike.
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// Folds missing, null and wrongly typed sections into nullptr, which the section readers take as
// "use the defaults".
const ordered_json* objectOrNull(const ordered_json* value)
{
    return value != nullptr && value->is_object() ? value : nullptr;
}

bool isPresent(const ordered_json* value)
{
    return value != nullptr && !value->is_null();
}

// Flags count only when they are exactly true.
bool isTrue(const ordered_json* value)
{
    return value != nullptr && value->is_boolean() && value->get<bool>();
}

// Walks the value with a list on the heap instead of recursion, so the check itself cannot exhaust
// the stack. The value counts as level 1 and only arrays and objects count: with a limit of 1, [1]
// passes, but [[1]] does not, as its inner array sits at level 2.
bool nestsDeeperThan(const ordered_json& value, std::size_t limit)
{
    std::vector<std::pair<const ordered_json*, std::size_t>> pending{{&value, 1}};
    while (!pending.empty()) {
        // The pair is copied out before pop_back, since a reference into the vector would dangle
        // after it.
        const auto [node, depth] = pending.back();
        pending.pop_back();
        if (!node->is_structured()) {
            continue;
        }
        if (depth > limit) {
            return true;
        }
        for (const auto& child : *node) {
            pending.emplace_back(&child, depth + 1);
        }
    }
    return false;
}

// The value as text: a string as it is, anything else as JSON writes it.
// Missing, null and over-deep values give `fallback`.
std::string textOr(const ordered_json* value, std::string_view fallback)
{
    // The presence test has to come first, because the depth check dereferences the pointer.
    if (!isPresent(value) || nestsDeeperThan(*value, maxTextDepth)) {
        return std::string(fallback);
    }
    // Strings are returned directly because dump would wrap them in quotes; a number 7 becomes "7"
    // through dump below.
    if (value->is_string()) {
        return value->get_ref<const std::string&>();
    }
    // The replace handler keeps this from throwing: with the default one, dump throws on a string
    // that is not valid UTF-8.
    return value->dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

// The text form of a value where no default is named: null reads as "null".
std::string textOf(const ordered_json* value)
{
    return textOr(value, "null");
}

// Compares the characters directly, so the result does not depend on the locale and negative char
// values are no problem, as they would be for std::isspace.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Decimal digits or "0x" hexadecimal, with an optional sign and blanks around;
// nothing when the text is anything else or does not fit in 64 bits.
std::optional<std::int64_t> parseIntegerText(std::string_view text)
{
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    bool negative = false;
    // The sign is taken off before the base prefix is looked for, so "-0x10" is read as base 16
    // with magnitude 16 and gives -16.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    // from_chars on an unsigned takes no sign of its own, so "--5" and "0x-5" fail here.
    std::uint64_t magnitude = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, magnitude, base);
    // Requiring the parse to stop exactly at the end rejects partly numeric text such as "12a" or
    // "1.5". A lone sign or a bare "0x" leaves no digits and fails too.
    if (text.empty() || error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    constexpr auto maxPositive = static_cast<std::uint64_t>(int64Max);
    if (!negative) {
        return magnitude <= maxPositive ? std::optional(static_cast<std::int64_t>(magnitude)) : std::nullopt;
    }
    // The magnitude 2^63 has no positive int64 counterpart to negate, so the lowest value is
    // returned by name.
    if (magnitude == maxPositive + 1) {
        return int64Min;
    }
    return magnitude <= maxPositive ? std::optional(-static_cast<std::int64_t>(magnitude)) : std::nullopt;
}

// Integers as they are, other numbers truncated toward zero (NaN gives the
// default; infinities and anything past 64 bits stick at the int64 limits),
// text parsed as an integer, everything else the default.
std::int64_t readInteger(const ordered_json* value, std::int64_t fallback)
{
    if (value == nullptr) {
        return fallback;
    }
    switch (value->type()) {
    case ordered_json::value_t::number_integer:
        return value->get<std::int64_t>();
    case ordered_json::value_t::number_unsigned: {
        // The parser stores whole numbers without a minus sign as unsigned, so ordinary counts and
        // times come through here. Casting one above the int64 range would turn it negative, hence
        // the cap.
        const auto raw = value->get<std::uint64_t>();
        return raw > static_cast<std::uint64_t>(int64Max) ? int64Max : static_cast<std::int64_t>(raw);
    }
    case ordered_json::value_t::number_float: {
        const auto raw = value->get<double>();
        // NaN compares false with both limits below and would reach the final cast. That cast is
        // undefined for NaN and for values out of range, so all three tests must stay ahead of it.
        if (std::isnan(raw)) {
            return fallback;
        }
        // 2^63 is the first double past the int64 range; -2^63 itself still fits.
        if (raw >= 9223372036854775808.0) {
            return int64Max;
        }
        if (raw < -9223372036854775808.0) {
            return int64Min;
        }
        return static_cast<std::int64_t>(raw);
    }
    case ordered_json::value_t::string:
        // Oversized text falls back to the default, while an oversized number sticks at the limit:
        // "99999999999999999999" in quotes gives `fallback`, the bare number gives int64Max.
        return parseIntegerText(value->get_ref<const std::string&>()).value_or(fallback);
    default:
        // null, booleans, arrays and objects never read as a number.
        return fallback;
    }
}

// The integer reading of every number in a save, kept within the save range.
std::int64_t asInt(const ordered_json* value, std::int64_t fallback)
{
    // The range is applied after the fallback is chosen, so defaults such as `now` pass through it
    // as well.
    return withinSaveRange(readInteger(value, fallback));
}

// Every entry counting at least 1, in document order; the rest is dropped.
Bag copyBag(const ordered_json& object)
{
    // `object` must be a JSON object, because key() throws on iterators of other values; the
    // callers check that first. Counts that cannot be read become 0 and are dropped with the rest
    // below 1.
    Bag bag;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::int64_t count = asInt(&it.value(), 0);
        if (count >= 1) {
            bag.set(it.key(), count);
        }
    }
    return bag;
}

Bag copyBagIfObject(const ordered_json* value)
{
    return objectOrNull(value) != nullptr ? copyBag(*value) : Bag{};
}

PlotSlot slotFromJson(const ordered_json& object, std::int64_t now)
{
    const std::string type = textOr(member(object, "type"), "");
    std::string soilId = textOr(member(object, "soilId"), "loam");
    std::string moodId = textOr(member(object, "moodId"), "fresh");
    const std::int64_t moodAt = asInt(member(object, "moodAt"), now);

    const ordered_json* plantId = member(object, "plantId");
    // Either the type or a plant id is enough, and plants are tested before obstacles: a plot
    // saved as "obstacle" that carries a non-null plantId is read as a plant.
    if (type == "plant" || isPresent(plantId)) {
        const ordered_json* shooUntil = member(object, "shooUntil");
        // A missing or null shooUntil means no shoo, while one that is present but unreadable
        // becomes 0 and still fills the optional.
        return PlotSlot::plant(std::move(soilId), std::move(moodId), moodAt, textOf(plantId),
                               asInt(member(object, "plantedAt"), now), asInt(member(object, "waters"), 0),
                               isTrue(member(object, "fert")), isTrue(member(object, "pest")),
                               isPresent(shooUntil) ? std::optional(asInt(shooUntil, 0)) : std::nullopt,
                               isTrue(member(object, "shooYieldPenalty")));
    }

    const ordered_json* obstacleId = member(object, "obstacleId");
    if (type == "obstacle" || isPresent(obstacleId)) {
        PlotSlot slot;
        slot.type = SlotType::obstacle;
        slot.soilId = std::move(soilId);
        slot.moodId = std::move(moodId);
        slot.moodAt = moodAt;
        slot.obstacleId = textOf(obstacleId);
        return slot;
    }
    // The ids are still intact here, since both branches that move from them have returned.
    return makeEmptyPlot(soilId, moodId, moodAt);
}

std::optional<BurnerJob> burnerFromJson(const ordered_json& value, std::int64_t now)
{
    // Null is how an idle burner is saved; any other value that is not an object is taken as idle
    // too.
    if (!value.is_object()) {
        return std::nullopt;
    }
    BurnerJob job;
    job.recipeId = textOf(member(value, "recipeId"));
    // Both times fall back to `now`, so a job saved without them starts and is ready at the moment
    // of loading.
    job.startedAt = asInt(member(value, "startedAt"), now);
    job.readyAt = asInt(member(value, "readyAt"), now);
    job.notified = isTrue(member(value, "notified"));
    const ordered_json* succeeded = member(value, "succeeded");
    // Anything but a boolean, including the null written for an open outcome, leaves the field as
    // BurnerJob sets it up.
    if (succeeded != nullptr && succeeded->is_boolean()) {
        job.succeeded = succeeded->get<bool>();
    }
    return job;
}

Customer customerFromJson(const ordered_json& object, std::int64_t now)
{
    Customer customer;
    customer.id = textOr(member(object, "id"), "c-" + std::to_string(now));
    customer.face = textOr(member(object, "face"), "🧑");
    customer.name = textOr(member(object, "name"), L10n::m()("customer_guest"));
    customer.recipeId = textOf(member(object, "recipeId"));
    // Each field falls back alone, so a customer with one damaged value keeps the others. A
    // missing leavesAt becomes `now`, a missing qty 1 and a missing pay 0.
    customer.qty = asInt(member(object, "qty"), 1);
    customer.pay = asInt(member(object, "pay"), 0);
    customer.arrivedAt = asInt(member(object, "arrivedAt"), now);
    customer.leavesAt = asInt(member(object, "leavesAt"), now);
    return customer;
}

// Without a kitchen object: two idle burners and the first customer due soon.
// The burner count is fitted to the farmer's level later, by hydrate.
KitchenState kitchenFromJson(const ordered_json* kitchen, std::int64_t now)
{
    KitchenState out;
    // Set before the early returns, so a kitchen or counter that is missing still comes back with
    // a due time for its first customer.
    out.counter.nextAt = now + firstCustomerDelayMs;
    if (kitchen == nullptr) {
        return out;
    }

    const ordered_json* burners = member(*kitchen, "burners");
    if (burners != nullptr && burners->is_array() && !burners->empty()) {
        // The default burners make way only for a saved list with entries; an empty or missing
        // list keeps them. Entries that are not objects stay in as idle burners, so the others
        // keep their positions.
        out.burners.clear();
        for (const auto& burner : *burners) {
            out.burners.push_back(burnerFromJson(burner, now));
        }
    }

    const ordered_json* counter = objectOrNull(member(*kitchen, "counter"));
    // The burners read above are kept even when the counter is unusable.
    if (counter == nullptr) {
        return out;
    }
    out.counter.nextAt = asInt(member(*counter, "nextAt"), now + firstCustomerDelayMs);
    const ordered_json* customers = member(*counter, "customers");
    if (customers != nullptr && customers->is_array()) {
        for (const auto& customer : *customers) {
            // Unlike burners, customers that are not objects are skipped, and the later ones move
            // up.
            if (customer.is_object()) {
                out.counter.customers.push_back(customerFromJson(customer, now));
            }
        }
    }
    return out;
}

WeatherState weatherFromJson(const ordered_json* weather, std::int64_t now)
{
    // The complete default comes first: clear weather from `now` for one full duration with an
    // empty forecast. A weather object then replaces these values field by field.
    WeatherState out{"clear", now, now + weatherDurationMs, {}};
    if (weather == nullptr) {
        return out;
    }
    out.id = textOr(member(*weather, "id"), "clear");
    out.since = asInt(member(*weather, "since"), now);
    out.nextAt = asInt(member(*weather, "nextAt"), now + weatherDurationMs);
    const ordered_json* forecast = member(*weather, "forecast");
    if (forecast != nullptr && forecast->is_array()) {
        for (const auto& entry : *forecast) {
            std::string id = textOf(&entry);
            // Unknown weather ids are left out and the rest keep their order, so the forecast can
            // come back shorter than it was saved. A null entry is looked up as the text "null".
            if (weatherDefs().contains(id)) {
                out.forecast.push_back(std::move(id));
            }
        }
    }
    return out;
}

std::optional<QuestState> questFromJson(const ordered_json* quest, std::int64_t now)
{
    if (quest == nullptr) {
        return std::nullopt;
    }
    QuestState out;
    out.type = textOf(member(*quest, "type"));
    const ordered_json* plantId = member(*quest, "plantId");
    // The test keeps a quest without a plant empty; textOf on its own would give it the id "null".
    if (isPresent(plantId)) {
        out.plantId = textOf(plantId);
    }
    out.need = asInt(member(*quest, "need"), 1);
    out.reward = asInt(member(*quest, "reward"), 0);
    out.xpReward = asInt(member(*quest, "xpReward"), 0);
    out.label = textOr(member(*quest, "label"), "");
    out.progress = asInt(member(*quest, "progress"), 0);
    // Built from the load time, so with `now` at 1000 a quest saved without an id becomes
    // "quest-1000".
    out.id = textOr(member(*quest, "id"), "quest-" + std::to_string(now));
    return out;
}

GameStats statsFromJson(const ordered_json* stats)
{
    // Without a stats object the counters stay as GameStats sets them up; with one, a counter
    // missing from it reads as 0 and leaves the others alone.
    GameStats out;
    if (stats == nullptr) {
        return out;
    }
    out.watered = asInt(member(*stats, "watered"), 0);
    out.pestsCleared = asInt(member(*stats, "pestsCleared"), 0);
    out.sold = asInt(member(*stats, "sold"), 0);
    out.cooked = asInt(member(*stats, "cooked"), 0);
    out.burned = asInt(member(*stats, "burned"), 0);
    out.served = asInt(member(*stats, "served"), 0);
    out.leftHungry = asInt(member(*stats, "leftHungry"), 0);
    return out;
}

// The oldest saves kept one flat bag: crops go to the stock, tools to the
// item bag, anything else is forgotten.
Inventory inventoryFromFlatBag(const ordered_json& bag)
{
    Inventory out;
    for (auto it = bag.begin(); it != bag.end(); ++it) {
        const std::int64_t count = asInt(&it.value(), 0);
        if (count < 1) {
            continue;
        }
        // Crops are tested first, so an id known to both tables would land in the stock. The
        // pantry stays empty, as this layout has nothing that maps to it.
        if (plants().contains(it.key())) {
            out.stock.set(it.key(), count);
        } else if (items().contains(it.key())) {
            out.items.set(it.key(), count);
        }
    }
    return out;
}

// Middle saves kept seeds and harvested crops apart; they are one stock now.
Inventory inventoryFromSeedsAndCrops(const ordered_json& inventory)
{
    Inventory out;
    out.items = copyBagIfObject(member(inventory, "items"));
    out.pantry = copyBagIfObject(member(inventory, "pantry"));
    const ordered_json* seeds = objectOrNull(member(inventory, "seeds"));
    const ordered_json* crops = objectOrNull(member(inventory, "crops"));
    // The loop runs over the known plants and not over the saved keys, so unknown ids drop out and
    // the stock follows the order of plantIds(). With 3 seeds and 4 crops of one plant, its stock
    // becomes 7.
    for (const auto& id : plantIds()) {
        const std::int64_t seedCount = seeds != nullptr ? asInt(member(*seeds, id.c_str()), 0) : 0;
        const std::int64_t cropCount = crops != nullptr ? asInt(member(*crops, id.c_str()), 0) : 0;
        // Both counts are already in range, but their sum can pass the limit, so it is brought
        // back once more.
        const std::int64_t total = withinSaveRange(seedCount + cropCount);
        if (total > 0) {
            out.stock.set(id, total);
        }
    }
    return out;
}

} // namespace

// The layout is told by its keys alone, so the order of the tests matters: an object under "stock"
// settles it as current, then the lack of "seeds", "crops" and "items" marks a flat bag, and what
// is left is the middle layout.
Inventory normalizeInventory(const ordered_json* inventory)
{
    if (inventory == nullptr || !inventory->is_object()) {
        return {};
    }
    // "stock" must be an object to count; a plain number under that key does not select the
    // current layout.
    const ordered_json* stock = member(*inventory, "stock");
    if (stock != nullptr && stock->is_object()) {
        Inventory out;
        out.stock = copyBag(*stock);
        out.items = copyBagIfObject(member(*inventory, "items"));
        out.pantry = copyBagIfObject(member(*inventory, "pantry"));
        return out;
    }
    // Only the existence of the keys is tested, whatever they hold. One of them is enough for the
    // middle layout, so an inventory with just "items" keeps its tools and gets an empty stock.
    if (member(*inventory, "seeds") == nullptr && member(*inventory, "crops") == nullptr &&
        member(*inventory, "items") == nullptr) {
        return inventoryFromFlatBag(*inventory);
    }
    return inventoryFromSeedsAndCrops(*inventory);
}

std::optional<GameState> parseState(const ordered_json& doc, std::int64_t now, Random& random)
{
    const ordered_json* slots = member(doc, "slots");
    // Checked before anything is built, as a plot list of another size is the one damage that no
    // default can stand in for.
    if (slots == nullptr || !slots->is_array() || (slots->size() != 24 && slots->size() != 32)) {
        return std::nullopt;
    }

    GameState state;
    state.slots.reserve(slots->size());
    for (const auto& slot : *slots) {
        // A broken entry becomes an empty plot instead of being skipped. Skipping it would shift
        // all later plots and break the count checked above.
        state.slots.push_back(slot.is_object() ? slotFromJson(slot, now) : makeEmptyPlot("loam", "fresh", now));
    }
    state.weather = weatherFromJson(objectOrNull(member(doc, "weather")), now);
    state.quest = questFromJson(objectOrNull(member(doc, "quest")), now);
    state.stats = statsFromJson(objectOrNull(member(doc, "stats")));
    state.inventory = normalizeInventory(objectOrNull(member(doc, "inventory")));
    state.kitchen = kitchenFromJson(objectOrNull(member(doc, "kitchen")), now);
    const ordered_json* farmXp = member(doc, "farmXp");
    // Missing or null experience stays unset, which is not the same as 0; a value that is present
    // but unreadable does become 0.
    if (isPresent(farmXp)) {
        state.farmXp = asInt(farmXp, 0);
    }
    state.upgrades = copyBagIfObject(member(doc, "upgrades"));

    state.credits = asInt(member(doc, "credits"), 0);
    state.harvested = asInt(member(doc, "harvested"), 0);
    state.dug = asInt(member(doc, "dug"), 0);
    state.lastPestCheck = asInt(member(doc, "lastPestCheck"), now);
    // Held between 0 and kitchenRepMax on top of the save range, so a saved -5 reads as 0.
    state.kitchenRep = std::clamp(asInt(member(doc, "kitchenRep"), 0), std::int64_t{0}, kitchenRepMax);
    state.lastActiveAt = asInt(member(doc, "lastActiveAt"), now);
    // Falls back to 0 and not to `now` like the two times above.
    state.questReadyAt = asInt(member(doc, "questReadyAt"), 0);

    // Must come last: hydrate works on the whole state, and fitting the burner count to the
    // farmer's level needs both the kitchen and the experience already read.
    hydrate(state, now, random);
    return state;
}

} // namespace qm
