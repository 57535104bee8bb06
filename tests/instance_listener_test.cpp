// The running game's end of the channel never waits on a caller: each pass
// reads what has arrived and keeps the rest, callers too slow or too many are
// let go, and a crowd at the door keeps no real request waiting.
#include "support/instance_socket_fixture.h"

#include <sys/resource.h>

#include <algorithm>
#include <future>
#include <stdexcept>
#include <vector>

namespace qm {
namespace {

using test::InstanceSocketTest;

// The game's end listening at the test's place.
class InstanceListenerTest : public InstanceSocketTest {
protected:
    InstanceListener& startListening(ListenerLimits limits = {})
    {
        m_listening.emplace(InstanceListener::listen(m_place, limits));
        // The test stops here, failed, when there is nothing to listen with.
        if (!m_listening->listener) throw std::runtime_error{"cannot listen at " + m_place.path};
        return *m_listening->listener;
    }

    std::optional<Listening> m_listening{};
};

// Serves once the listener has something to do (a knock, bytes, a deadline).
void serveWhenReady(InstanceListener& listener)
{
    pollfd ready{listener.fd(), POLLIN, 0};
    ASSERT_EQ(::poll(&ready, 1, static_cast<int>(std::chrono::milliseconds{InstanceSocketTest::kPatience}.count())),
              1);
    listener.serve();
}

// Serves until a request is whole, answers it, and tells which it was.
std::optional<InstanceRequest> takeAndAnswer(InstanceListener& listener)
{
    std::optional<InstanceRequest> taken;
    InstanceSocketTest::serveUntil(listener, [&] { return (taken = listener.takeRequest()).has_value(); });
    listener.answer();
    return taken;
}

std::string answerHeard(int fd)
{
    std::array<char, 8> answer{};
    const ssize_t got = ::recv(fd, answer.data(), answer.size(), 0);
    return got > 0 ? std::string(answer.data(), static_cast<std::size_t>(got)) : std::string{};
}

TEST_F(InstanceListenerTest, ARequestInPieces_IsTakenOnceWhole_CallersNotDoneByTheirDeadlineAreLetGo)
{
    InstanceListener& listener = startListening();
    const OwnedFd slow = connectRaw(m_place.path);
    const OwnedFd dribbling = connectRaw(m_place.path);
    const OwnedFd silent = connectRaw(m_place.path);
    ASSERT_EQ(::send(slow.get(), "tog", 3, MSG_NOSIGNAL), 3);
    ASSERT_EQ(::send(dribbling.get(), "s", 1, MSG_NOSIGNAL), 1);

    // The pass takes them in and returns with none done: all are still held.
    serveWhenReady(listener);
    EXPECT_EQ(listener.takeRequest(), std::nullopt);
    for (const OwnedFd* caller : {&slow, &dribbling, &silent}) EXPECT_FALSE(hungUp(caller->get()));

    ASSERT_EQ(::send(slow.get(), "gle\n", 4, MSG_NOSIGNAL), 4);
    EXPECT_EQ(takeAndAnswer(listener), InstanceRequest::toggle);
    EXPECT_EQ(answerHeard(slow.get()), "ok\n");

    // Nothing else happens: the pass the listener is woken for at their deadline lets the others go.
    serveUntil(listener, [&] { return hungUp(dribbling.get()) && hungUp(silent.get()); });
    EXPECT_TRUE(hungUp(dribbling.get()));
    EXPECT_TRUE(hungUp(silent.get()));
    EXPECT_EQ(listener.takeRequest(), std::nullopt);
}

TEST_F(InstanceListenerTest, ARequestWhoseCallerHasGone_IsNotCarriedOut)
{
    InstanceListener& listener = startListening();
    // Knocked while the game was stopped, gave up, and left: nobody waits for it any more.
    {
        const OwnedFd gaveUp = connectRaw(m_place.path);
        ASSERT_EQ(::send(gaveUp.get(), "toggle\n", 7, MSG_NOSIGNAL), 7);
    }
    // One that has said all it will but still listens is.
    const OwnedFd waiting = connectRaw(m_place.path);
    ASSERT_EQ(::send(waiting.get(), "show\n", 5, MSG_NOSIGNAL), 5);
    ::shutdown(waiting.get(), SHUT_WR);

    std::vector<InstanceRequest> taken;
    serveUntil(listener, [&] {
        while (const std::optional<InstanceRequest> request = listener.takeRequest()) {
            taken.push_back(*request);
            listener.answer();
        }
        return !taken.empty();
    });
    EXPECT_EQ(taken, std::vector<InstanceRequest>{InstanceRequest::show});
    EXPECT_EQ(answerHeard(waiting.get()), "ok\n");
}

TEST_F(InstanceListenerTest, MoreCallersThanItHolds_TheOldestAreLetGo)
{
    InstanceListener& listener = startListening(ListenerLimits{.maxCallers = 3});
    std::vector<OwnedFd> callers;
    for (int knock = 0; knock < 5; ++knock) callers.push_back(connectRaw(m_place.path));

    serveUntil(listener, [&] { return hungUp(callers[0].get()) && hungUp(callers[1].get()); });
    const auto held = [&] {
        std::vector<bool> still;
        for (const OwnedFd& caller : callers) still.push_back(!hungUp(caller.get()));
        return still;
    };
    EXPECT_EQ(held(), (std::vector<bool>{false, false, true, true, true}));

    // A request whole at its knock is taken without letting another go.
    const OwnedFd asking = connectRaw(m_place.path);
    ASSERT_EQ(::send(asking.get(), "show\n", 5, MSG_NOSIGNAL), 5);
    EXPECT_EQ(takeAndAnswer(listener), InstanceRequest::show);
    EXPECT_EQ(answerHeard(asking.get()), "ok\n");
    EXPECT_EQ(held(), (std::vector<bool>{false, false, true, true, true}));
}

TEST_F(InstanceListenerTest, ACrowdOfIdleCallersAndADribbler_KeepNoRealRequestWaiting)
{
    constexpr int kIdle = 1000;
    rlimit files{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &files), 0);
    if (files.rlim_cur < 2 * kIdle) {
        files.rlim_cur = std::min<rlim_t>(files.rlim_max, 4 * kIdle);
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &files), 0);
    }
    InstanceListener& listener = startListening();

    // Idle callers hold their connections open and say nothing.
    std::vector<OwnedFd> idle;
    while (idle.size() < kIdle) {
        OwnedFd caller = connectRaw(m_place.path, SOCK_NONBLOCK);
        // A full queue: the game takes some in before the crowd knocks on.
        if (!caller.valid()) {
            ASSERT_EQ(errno, EAGAIN);
            listener.serve();
            continue;
        }
        idle.push_back(std::move(caller));
    }
    // The real request comes while a dribbler sends a byte at a time, coming back whenever let go.
    std::future<Asked> asked =
        std::async(std::launch::async, [this] { return askRunningInstance(m_place, InstanceRequest::show, patientDeadline()); });
    OwnedFd dribbler;
    std::optional<InstanceRequest> taken;
    serveUntil(listener, [&] {
        if (!dribbler.valid() || hungUp(dribbler.get())) dribbler = connectRaw(m_place.path);
        (void)::send(dribbler.get(), "s", 1, MSG_NOSIGNAL);
        if (!taken && (taken = listener.takeRequest())) listener.answer();
        return asked.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
    });
    ASSERT_EQ(asked.wait_for(std::chrono::seconds{0}), std::future_status::ready);
    EXPECT_EQ(asked.get().answer, Asked::Answer::taken);
    EXPECT_EQ(taken, InstanceRequest::show);
    const auto stillHeld = std::count_if(idle.begin(), idle.end(), [](const OwnedFd& c) { return !hungUp(c.get()); });
    EXPECT_LE(stillHeld, static_cast<long>(ListenerLimits{}.maxCallers));
}

} // namespace
} // namespace qm
