/*
 * Boots a game controller on hand-driven ports inside a per-test home, then lets a test inspect
 * its log, its change notifications and the state it saved. A test calls bootNewGame first, since
 * the log helpers read through the controller it stores. Clock, dispatcher, shell and timer are
 * fixture members, so a test can steer them while the controller runs.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "l10n/l10n.h"
#include "state/game_controller.h"
#include "support/controller_ports.h"
#include "support/fixed_clock.h"
#include "support/store_fixture.h"

namespace qm::test {

class GameControllerTest : public test::TempHomeTest {
protected:
    void SetUp() override
    {
        test::TempHomeTest::SetUp();
        L10n::setOnChanged(nullptr);
    }

    void TearDown() override
    {
        // The controller goes first, while the base fixture's setup still stands.
        m_controller.reset();
        test::TempHomeTest::TearDown();
    }

    [[nodiscard]] BootPorts ports(bool checkForUpdate = false, std::string websiteUrl = "http://127.0.0.1:1",
                                  std::filesystem::path versionFetcher = {})
    {
        BootPorts ports{m_clock, m_dispatcher, m_shell, m_timer};
        ports.platformLanguage = "en_US";
        ports.websiteUrl = std::move(websiteUrl);
        ports.checkForUpdate = checkForUpdate;
        ports.versionFetcher = std::move(versionFetcher);
        // Each generator gets a new seed: m_seed starts at 7, so the first uses 8 and the next 9.
        ports.makeRandom = [this] { return std::make_unique<SeededRandom>(++m_seed); };
        return ports;
    }

    GameController& bootNewGame()
    {
        GameBoot booted = GameController::boot(ports());
        EXPECT_NE(booted.controller, nullptr);
        m_controller = std::move(booted.controller);
        // Added after boot, so m_notified misses anything announced during it; a second boot keeps
        // the old count.
        m_controller->addListener([this] { ++m_notified; });
        return *m_controller;
    }

    [[nodiscard]] const std::deque<LogLine>& logLines() const { return m_controller->context().log.lines(); }

    // Matches a whole line exactly; a fragment of one does not count.
    [[nodiscard]] bool logHas(const std::string& text) const
    {
        for (const LogLine& line : logLines()) {
            if (line.text == text) return true;
        }
        return false;
    }

    [[nodiscard]] nlohmann::ordered_json savedState() const
    {
        const auto root = nlohmann::ordered_json::parse(readText(saveFile()), nullptr, false);
        return root["game-state"];
    }

    testing::FixedClock m_clock{kStoreNow};
    QueueDispatcher m_dispatcher{};
    RecordingShell m_shell{};
    ManualTimer m_timer{};
    std::uint64_t m_seed{7};
    std::unique_ptr<GameController> m_controller{};
    int m_notified{0};
};

} // namespace qm::test
