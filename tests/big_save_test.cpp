// A hoarder's farm, or a save filled up by hand: hundreds of thousands of
// entries must load, save and import whole, in the save's own order, with
// what the game does not know kept as it was.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "l10n/app_lang.h"
#include "l10n/l10n.h"
#include "model/bag.h"
#include "state/file_persist_store.h"
#include "state/game_state_json.h"
#include "state/json_reading.h"
#include "state/l10n_store.h"
#include "state/memory_persist_store.h"
#include "state/save_transfer.h"
#include "support/fixed_clock.h"
#include "support/scripted_random.h"
#include "support/store_fixture.h"

namespace qm {
namespace {

using nlohmann::ordered_json;
namespace fs = std::filesystem;

constexpr std::size_t kBigBag = 400'000;
// A real crop sits among the made-up ids here, and one id is written twice.
constexpr std::size_t kCarrotAt = 1'000;
constexpr std::size_t kRepeated = 7;
constexpr std::int64_t kRepeatedLastCount = 500;

std::string stockId(std::size_t i)
{
    char id[16];
    std::snprintf(id, sizeof id, "s%06zu", i);
    return id;
}

std::int64_t stockCount(std::size_t i)
{
    return static_cast<std::int64_t>(i % 97) + 1;
}

// The stock as written in the save: the repeat comes last.
std::string bigStockText()
{
    std::string text = "{";
    for (std::size_t i = 0; i < kBigBag; ++i) {
        if (i == kCarrotAt) text += "\"carrot\": 3, ";
        text += "\"" + stockId(i) + "\": " + std::to_string(stockCount(i)) + ", ";
    }
    return text + "\"" + stockId(kRepeated) + "\": " + std::to_string(kRepeatedLastCount) + "}";
}

// The stock as it must load: the repeated id in its first place, with its last count.
std::vector<Bag::Entry> bigStockEntries()
{
    std::vector<Bag::Entry> entries;
    entries.reserve(kBigBag + 1);
    for (std::size_t i = 0; i < kBigBag; ++i) {
        if (i == kCarrotAt) entries.emplace_back("carrot", 3);
        entries.emplace_back(stockId(i), i == kRepeated ? kRepeatedLastCount : stockCount(i));
    }
    return entries;
}

// A root key of some other version of the game, with a repeat of its own.
const std::string kAtticText = R"({"lamp": 1, "rake": {"teeth": [1, 2]}, "lamp": 2, "seed tin": null})";

// A save of a new farm holding the big stock, with a root key the game does
// not know before it and a meta key of another version inside "meta".
std::string bigSaveText()
{
    ordered_json game = serializeGameState(test::seededNewGame());
    game["inventory"]["stock"] = "STOCK";
    const ordered_json root = {
        {"attic", "ATTIC"}, {"game-state", std::move(game)}, {"meta", {{"theme", "moss"}, {"locale", "en"}}}};
    std::string text = root.dump(2);
    text.replace(text.find("\"ATTIC\""), 7, kAtticText);
    text.replace(text.find("\"STOCK\""), 7, bigStockText());
    return text;
}

std::vector<Bag::Entry> entriesOf(const ordered_json& bag)
{
    std::vector<Bag::Entry> entries;
    entries.reserve(bag.size());
    for (const auto& [id, count] : bag.items()) entries.emplace_back(id, count.get<std::int64_t>());
    return entries;
}

std::vector<std::string> keysOf(const ordered_json& object)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

class BigSaveTest : public test::TempHomeTest {
protected:
    void SetUp() override
    {
        test::TempHomeTest::SetUp();
        fs::create_directories(supportDir());
    }

    [[nodiscard]] std::optional<GameState> loadFromTheSaveFile()
    {
        FilePersistStore store{saveFile(), m_clock};
        test::ScriptedRandom noDraws;
        return store.loadGameState(test::kStoreNow, noDraws);
    }

    testing::FixedClock m_clock{test::kStoreNow};
};

TEST_F(BigSaveTest, FileStore_LoadsSavesAndReloadsEveryEntry_KeepingWhatTheGameDoesNotKnow)
{
    test::writeText(saveFile(), bigSaveText());
    const std::vector<Bag::Entry> expected = bigStockEntries();
    std::optional<GameState> state;
    {
        FilePersistStore store{saveFile(), m_clock};
        test::ScriptedRandom noDraws;
        state = store.loadGameState(test::kStoreNow, noDraws);
        ASSERT_TRUE(state.has_value());
        EXPECT_EQ(state->inventory.stock.entries(), expected);

        state->inventory.stock.set("carrot", 4);
        EXPECT_TRUE(store.saveGameState(*state).get());
        L10n::setLang(AppLang::pl);
        EXPECT_TRUE(saveLanguageToStore(store).get());
    }

    const std::optional<ordered_json> written = parseJsonWithinDepth(test::readText(saveFile()));
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(keysOf(*written), (std::vector<std::string>{"attic", "game-state", "meta"}));
    EXPECT_EQ((*written)["attic"], ordered_json::parse(kAtticText));
    EXPECT_EQ((*written)["meta"], (ordered_json{{"theme", "moss"}, {"locale", "pl"}}));
    std::vector<Bag::Entry> changed = expected;
    changed[kCarrotAt].second = 4;
    EXPECT_EQ(entriesOf((*written)["game-state"]["inventory"]["stock"]), changed);

    EXPECT_EQ(loadFromTheSaveFile(), state);
}

TEST_F(BigSaveTest, Import_Accepted_AndTheNextStartLoadsEveryEntry)
{
    const std::string text = bigSaveText();
    ASSERT_LE(text.size(), kLargestImportBytes);
    const fs::path source = home() / "hoard.json";
    test::writeText(source, text);

    const SaveTransfer imported = importSave(supportDir(), source, m_clock);

    EXPECT_TRUE(imported.ok) << imported.line;
    const std::optional<GameState> state = loadFromTheSaveFile();
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(state->inventory.stock.entries(), bigStockEntries());
}

TEST(BigSaveMemoryStoreTest, KeepsTheBigGameAndEveryForeignMetaKey)
{
    const std::optional<ordered_json> root = parseJsonWithinDepth(bigSaveText());
    ASSERT_TRUE(root.has_value());
    std::string metaText = "{";
    for (std::size_t i = 0; i < kBigBag; ++i) metaText += "\"" + stockId(kBigBag - 1 - i) + "\": " + std::to_string(i) + ", ";
    std::optional<ordered_json> meta = parseJsonWithinDepth(metaText + "\"theme\": \"moss\"}");
    ASSERT_TRUE(meta.has_value());
    MemoryPersistStore store{(*root)["game-state"], *meta, std::nullopt};

    test::ScriptedRandom noDraws;
    std::optional<GameState> state = store.loadGameState(test::kStoreNow, noDraws);
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(state->inventory.stock.entries(), bigStockEntries());
    state->inventory.stock.erase(stockId(0));
    EXPECT_TRUE(store.saveGameState(*state).get());
    EXPECT_EQ(store.loadGameState(test::kStoreNow, noDraws), state);

    EXPECT_TRUE(saveLanguageToStore(store).get());
    (*meta)["locale"] = std::string{app_lang::code(L10n::lang())};
    EXPECT_EQ(store.loadMeta(), *meta);
}

} // namespace
} // namespace qm
