/*
 * Checks how a game starts from what is stored and how changes find their way back.
 * bootCommandContext takes an open store, a platform language, a clock and a random source, and
 * returns a context whose save, wipe and refresh work on that store, so the store has to outlive
 * the context. Tests that care about the disk open a file store in a temporary home and read the
 * save file directly; the others use a memory store. Language and world mute live under "meta",
 * beside the game, and must change without disturbing it or each other.
 */
#include "state/bind_persistence.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/quests.h"
#include "l10n/l10n.h"
#include "state/game_repository.h"
#include "state/game_state_json.h"
#include "state/l10n_store.h"
#include "state/memory_persist_store.h"
#include "state/persist_store_io.h"
#include "state/speech_store.h"
#include "support/fixed_clock.h"
#include "support/scripted_random.h"
#include "support/store_fixture.h"

namespace qm {
namespace {

using nlohmann::ordered_json;
using test::kStoreNow;
using test::readText;
using test::ScriptedRandom;
using test::SeededRandom;
using test::seededNewGame;
using test::writeText;

namespace fs = std::filesystem;

class BootTest : public test::TempHomeTest {
protected:
    void SetUp() override
    {
        test::TempHomeTest::SetUp();
        // The listener is static, so one left by another test would still be called when a boot
        // changes the language.
        L10n::setOnChanged(nullptr);
    }

    // Parsing without exceptions turns a broken file into a discarded value, so a comparison fails
    // instead of the test throwing.
    [[nodiscard]] ordered_json savedRoot() const { return ordered_json::parse(readText(saveFile()), nullptr, false); }

    // Hands ownership to the caller. The check on opening catches a start that did not end up with
    // the save file.
    std::unique_ptr<PersistStore> openFileStore()
    {
        OpenedStore opened = openPersistStore(m_clock);
        EXPECT_EQ(opened.opening, StoreOpening::file);
        return std::move(opened.store);
    }

    testing::FixedClock m_clock{kStoreNow};
    // Its default seed gives the same game as seededNewGame(7, ...), as long as nothing draws from
    // it before the boot.
    SeededRandom m_random{};
};

TEST_F(BootTest, NoSave_NewGameSavedBeforeBootReturnsAndGrassSelected)
{
    auto store = openFileStore();

    const CommandContext ctx = bootCommandContext(*store, "en_GB", m_clock, m_random);

    EXPECT_EQ(ctx.selectedSeed, "grass");
    EXPECT_EQ(ctx.state, seededNewGame(7, kStoreNow));
    // The file is read while the store is still open and nothing has been saved by hand, so the
    // boot itself must have finished the write. It holds no "meta": the platform language is used
    // but not stored.
    EXPECT_EQ(savedRoot(), (ordered_json{{"game-state", serializeGameState(ctx.state)}}));
    EXPECT_EQ(ctx.view, "garden");
    EXPECT_EQ(ctx.shopMode, "buy");
    EXPECT_EQ(ctx.toolsMode, "buy");
    EXPECT_EQ(ctx.kitchenMode, "cook");
    EXPECT_EQ(ctx.uiScale, 100);
    EXPECT_EQ(ctx.clock(), kStoreNow);
    EXPECT_TRUE(ctx.log.lines().empty());
}

TEST_F(BootTest, ArrayOrBlankSaveFile_NewGameSavedAtOnce)
{
    for (const std::string text : {"[]", "   "}) {
        SCOPED_TRACE(text);
        // Empties the folder so that the second text does not meet files from the first round.
        fs::remove_all(supportDir());
        fs::create_directories(supportDir());
        writeText(saveFile(), text);
        auto store = openFileStore();

        const CommandContext ctx = bootCommandContext(*store, "en", m_clock, m_random);

        EXPECT_EQ(ctx.selectedSeed, "grass");
        // Compared with the context's own state, because m_random runs on between rounds and the
        // second new game need not equal the first.
        EXPECT_EQ(savedRoot(), (ordered_json{{"game-state", serializeGameState(ctx.state)}}));
    }
}

TEST_F(BootTest, StoredGame_LoadedAsItWasAndNothingSelected)
{
    const GameState stored = seededNewGame(21);
    {
        // The block closes this store before the next one opens, so the game has to come back from
        // the file and not from memory.
        auto store = openFileStore();
        ASSERT_TRUE(store->saveGameState(stored).get());
    }
    auto store = openFileStore();
    // Scripted with no draws, since loading a finished game should need none.
    ScriptedRandom noDraws;

    const CommandContext ctx = bootCommandContext(*store, "en", m_clock, noDraws);

    EXPECT_EQ(ctx.state, stored);
    // Grass is picked for a new game only.
    EXPECT_EQ(ctx.selectedSeed, std::nullopt);
}

TEST_F(BootTest, UnreadableSave_WarnsWithTheKeptNameInTheLog)
{
    fs::create_directories(supportDir());
    // The suffix is the time from the fixed clock, which makes the exact name predictable.
    const std::string kept = "quillmoss-state-v11.json.unreadable-" + std::to_string(kStoreNow);
    {
        SCOPED_TRACE("no good save to go back to");
        // Cut off after the key, so it is not valid JSON, unlike the "[]" save, which parses but
        // holds no game.
        writeText(saveFile(), "{\"game-state\": ");
        auto store = openFileStore();

        const CommandContext ctx = bootCommandContext(*store, "en", m_clock, m_random);

        EXPECT_EQ(ctx.selectedSeed, "grass");
        ASSERT_EQ(ctx.log.lines().size(), 1U);
        EXPECT_EQ(ctx.log.lines()[0],
                  (LogLine{"save file unreadable — kept as " + kept + " · new field", "warning"}));
    }
    {
        SCOPED_TRACE("the last good save comes back");
        // Clears away what the first block left, its new game and the kept file, so neither can
        // pass for the last good save.
        fs::remove_all(supportDir());
        fs::create_directories(supportDir());
        const GameState good = seededNewGame(9);
        {
            auto store = openFileStore();
            ASSERT_TRUE(store->saveGameState(good).get());
            ScriptedRandom noDraws;
            ASSERT_TRUE(store->loadGameState(kStoreNow, noDraws).has_value()); // a boot that read it
        }
        // The save itself is overwritten here, so the good game can only come from another copy.
        writeText(saveFile(), "{\"game-state\": ");
        auto store = openFileStore();
        // A restored game is loaded, not created, so no draws are scripted and no seed is
        // selected.
        ScriptedRandom noDraws;

        const CommandContext ctx = bootCommandContext(*store, "en", m_clock, noDraws);

        EXPECT_EQ(ctx.state, good);
        EXPECT_EQ(ctx.selectedSeed, std::nullopt);
        ASSERT_EQ(ctx.log.lines().size(), 1U);
        EXPECT_EQ(ctx.log.lines()[0], (LogLine{"save file unreadable — kept as " + kept +
                                                   " · restored the last good save",
                                               "warning"}));
    }
}

TEST_F(BootTest, Hooks_SaveAndWipeGoThroughTheStore)
{
    auto store = openFileStore();
    // Stored before the boot so that the wipe has something to leave alone.
    ASSERT_TRUE(store->saveMeta({{"locale", "en"}}).get());
    CommandContext ctx = bootCommandContext(*store, "en", m_clock, m_random);

    ctx.state.credits = 777;
    EXPECT_TRUE(ctx.save());
    // Read straight after save returns: true means the credits are already in the file.
    EXPECT_EQ(savedRoot()["game-state"]["credits"], 777);

    EXPECT_TRUE(ctx.wipe());
    // Wiping removes the whole "game-state" key and keeps "meta".
    EXPECT_EQ(savedRoot(), (ordered_json{{"meta", {{"locale", "en"}}}}));
}

TEST_F(BootTest, Refresh_SaveNotAwaitedStillReachesTheFileBeforeTheStoreCloses)
{
    {
        auto store = openFileStore();
        CommandContext ctx = bootCommandContext(*store, "en", m_clock, m_random);
        ctx.state.credits = 4242;
        // Nothing waits for this write. At the end of the block the context goes first and the
        // store last, and closing the store must let the pending save reach the file.
        ctx.refresh();
    }
    EXPECT_EQ(savedRoot()["game-state"]["credits"], 4242);
}

TEST_F(BootTest, PolishInTheMeta_FirstQuestOfANewGameIsLabelledInPolish)
{
    MemoryPersistStore store;
    // Contradicts the platform language passed below, so a Polish label can only come from the
    // stored locale. The label is text kept in the state, which is why the language has to be set
    // before the first quest is made.
    ASSERT_TRUE(store.saveMeta({{"locale", "pl"}}).get());

    const CommandContext ctx = bootCommandContext(store, "en_US", m_clock, m_random);

    EXPECT_EQ(L10n::lang(), AppLang::pl);
    ASSERT_TRUE(ctx.state.quest.has_value());
    const QuestState& quest = *ctx.state.quest;
    EXPECT_EQ(quest.label, questLabelFor(quest.type, quest.need, quest.plantId));
    // Switching to English shows that the two labels differ; without this the check above could
    // pass with the wrong language.
    L10n::setLang(AppLang::en);
    EXPECT_NE(quest.label, questLabelFor(quest.type, quest.need, quest.plantId));
}

// --- the repository ---------------------------------------------------------------------

TEST_F(BootTest, Repository_NothingStored_NewGameFromTheClockSavedAndMarkedNew)
{
    MemoryPersistStore store;
    GameRepository repository{store};

    const LoadedGame loaded = repository.loadOrCreate(kStoreNow, m_random);

    EXPECT_TRUE(loaded.isNew);
    EXPECT_EQ(loaded.state, seededNewGame(7, kStoreNow));
    ScriptedRandom noDraws;
    // Reads the game back from the store, so returning it without saving would fail.
    EXPECT_EQ(store.loadGameState(kStoreNow, noDraws), loaded.state);
}

TEST_F(BootTest, Repository_GameStored_LoadedAndNotNew)
{
    MemoryPersistStore store;
    GameRepository repository{store};
    // Waits for the save to finish before loading.
    ASSERT_TRUE(repository.save(seededNewGame(2)).get());
    ScriptedRandom noDraws;

    const LoadedGame loaded = repository.loadOrCreate(kStoreNow, noDraws);

    EXPECT_FALSE(loaded.isNew);
    EXPECT_EQ(loaded.state, seededNewGame(2));
}

// --- the language in the meta --------------------------------------------------------------

TEST_F(BootTest, LoadFromStore_StoredLocaleWinsElseThePlatformLanguage)
{
    struct Case {
        // No value means the key is missing from the meta, which is a different case from a stored
        // null.
        std::optional<ordered_json> locale;
        const char* platform;
        AppLang expected;
    };
    // A recognised locale wins, even untidy as " ENG ". An unknown word, an empty text, a number,
    // null or a missing key leaves the choice to the platform language, and from there to English.
    const std::vector<Case> cases = {
        {ordered_json("pl"), "en_US", AppLang::pl},
        {ordered_json(" ENG "), "pl_PL", AppLang::en},
        {ordered_json("klingon"), "pl-PL", AppLang::pl},
        {ordered_json(""), "de", AppLang::en},
        {ordered_json(5), "pl", AppLang::pl},
        {ordered_json(nullptr), "PL", AppLang::pl},
        {std::nullopt, "pl_PL", AppLang::pl},
        {std::nullopt, "de", AppLang::en},
        {std::nullopt, "", AppLang::en},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string{c.platform} + " / " + (c.locale ? c.locale->dump() : "(none)"));
        MemoryPersistStore store;
        ordered_json meta = {{"theme", "moss"}};
        if (c.locale) meta["locale"] = *c.locale;
        ASSERT_TRUE(store.saveMeta(meta).get());
        // Starts from the opposite language, so a load that changes nothing cannot pass.
        L10n::setLang(c.expected == AppLang::pl ? AppLang::en : AppLang::pl);

        loadLanguageFromStore(store, c.platform);

        EXPECT_EQ(L10n::lang(), c.expected);
    }
}

TEST_F(BootTest, SaveToStore_WritesTheLocaleAndKeepsEveryOtherMetaKeyInOrder)
{
    auto store = openFileStore();
    ASSERT_TRUE(store->saveMeta({{"theme", "moss"}, {"locale", "en"}, {"volume", 3}}).get());
    const GameState game = seededNewGame();
    ASSERT_TRUE(store->saveGameState(game).get());
    L10n::setLang(AppLang::pl);

    EXPECT_TRUE(saveLanguageToStore(*store).get());

    // Comparing the dumped text pins the order too: the locale changes where it stands, between
    // theme and volume.
    EXPECT_EQ(store->loadMeta().dump(), R"({"theme":"moss","locale":"pl","volume":3})");
    EXPECT_EQ(savedRoot()["game-state"], serializeGameState(game));
}

TEST_F(BootTest, SaveToStore_NoMetaYet_MetaHoldsOnlyTheLocale)
{
    MemoryPersistStore store;
    L10n::setLang(AppLang::pl);

    EXPECT_TRUE(saveLanguageToStore(store).get());

    EXPECT_EQ(store.loadMeta(), (ordered_json{{"locale", "pl"}}));
}

// --- the screen reader's mute in the meta ------------------------------------------------

TEST_F(BootTest, Boot_MuteWorldInTheMeta_OnlyTrueMutes)
{
    struct Case {
        std::optional<ordered_json> stored;
        bool muted;
    };
    // Nothing is coerced: the text "true", the number 1 and an array holding true all leave the
    // world unmuted.
    const std::vector<Case> cases = {
        {ordered_json(true), true},     {ordered_json(false), false}, {std::nullopt, false},
        {ordered_json("true"), false},  {ordered_json(1), false},     {ordered_json(nullptr), false},
        {ordered_json::object(), false}, {ordered_json::array({true}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored->dump() : "(none)");
        MemoryPersistStore store;
        ordered_json meta = {{"locale", "en"}};
        if (c.stored) meta["muteWorld"] = *c.stored;
        ASSERT_TRUE(store.saveMeta(meta).get());

        const CommandContext ctx = bootCommandContext(store, "en_US", m_clock, m_random);

        EXPECT_EQ(ctx.worldMuted, c.muted);
    }
}

TEST_F(BootTest, SaveWorldMuted_RoundTripsBesideTheLocale_EveryOtherMetaKeyKept)
{
    auto store = openFileStore();
    ASSERT_TRUE(store->saveMeta({{"theme", "moss"}, {"locale", "pl"}, {"volume", 3}}).get());
    const GameState game = seededNewGame();
    ASSERT_TRUE(store->saveGameState(game).get());

    EXPECT_TRUE(saveWorldMutedToStore(*store, true).get());
    // The new key goes to the end; the second save below changes its value in that same place.
    EXPECT_EQ(store->loadMeta().dump(), R"({"theme":"moss","locale":"pl","volume":3,"muteWorld":true})");
    EXPECT_TRUE(loadWorldMutedFromStore(*store));

    EXPECT_TRUE(saveWorldMutedToStore(*store, false).get());
    EXPECT_EQ(store->loadMeta().dump(), R"({"theme":"moss","locale":"pl","volume":3,"muteWorld":false})");
    EXPECT_FALSE(loadWorldMutedFromStore(*store));
    // Two meta writes later the stored game is still the one saved at the start.
    EXPECT_EQ(savedRoot()["game-state"], serializeGameState(game));
}

} // namespace
} // namespace qm
