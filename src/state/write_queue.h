#pragma once

#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace qm {

// Changes to the save's root document that have not reached the disk yet:
// the newest value per key. Applying them to the root as it is on disk gives
// the same file as applying every change one after another.
class RootEdits {
public:
    void setGameState(nlohmann::ordered_json document);
    void eraseGameState();
    void setMeta(nlohmann::ordered_json document);
    // Takes over `newer`, whose changes were asked for after these.
    void merge(RootEdits&& newer);

    void applyTo(nlohmann::ordered_json& root) const;
    // Whether the game-state document goes: a root left empty then is no file at all.
    [[nodiscard]] bool erasesGameState() const { return m_gameState && !*m_gameState; }

private:
    // Outer empty: untouched; inner empty: erased.
    std::optional<std::optional<nlohmann::ordered_json>> m_gameState{};
    std::optional<nlohmann::ordered_json> m_meta{};
};

// One writer thread with at most one write in progress and one waiting. A
// change asked for while a write waits joins that write, so a flood of
// changes never piles up snapshots; every caller is answered by the write
// that carried its change, and the file only ever moves forward in request
// order.
class WriteQueue {
public:
    // `write` runs on the writer thread and answers whether the edits are on disk.
    // `closing`, when given, is told on the closing thread as soon as closing
    // has begun, while a write may still be under way.
    explicit WriteQueue(std::function<bool(const RootEdits&)> write, std::function<void()> closing = {});
    // Every change already asked for is written before the thread is joined.
    ~WriteQueue();

    WriteQueue(const WriteQueue&) = delete;
    WriteQueue& operator=(const WriteQueue&) = delete;

    std::future<bool> enqueue(RootEdits edits);
    // Blocks until nothing is being written or waiting.
    void waitUntilIdle();

private:
    // No member initialisers: clang cannot default-construct a nested class
    // that has them inside std::optional while the outer class is incomplete.
    struct Batch {
        RootEdits edits;
        std::vector<std::promise<bool>> callers;
    };

    void run();

    std::function<bool(const RootEdits&)> m_write;
    std::function<void()> m_closingHook;
    std::mutex m_mutex{};
    std::condition_variable m_wake{};
    std::condition_variable m_idle{};
    std::optional<Batch> m_waiting{};
    bool m_writing{false};
    bool m_closing{false};
    std::thread m_thread{};
};

} // namespace qm
