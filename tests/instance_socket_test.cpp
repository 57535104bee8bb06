// The channel between a second start and the game already running: where its
// socket lies, a known word taken and answered, anything else dropped, a
// socket left by a killed game replaced, nothing else at the socket's place
// ever removed, nobody but the same user let in, and an ask that gives up on a
// game that does not answer.
#include "support/instance_socket_fixture.h"

#include <sys/stat.h>
#include <sys/wait.h>

#include <array>
#include <fstream>
#include <future>
#include <thread>
#include <vector>

namespace qm {
namespace {

using test::InstanceSocketTest;

// Builds the expected fallback folder by hand, so user id 1000 and `tmp` give
// `tmp/quillmoss-1000`. It makes the name alone; whether the folder exists is up to the code under
// test or to the test itself.
std::string uidFolder(const std::filesystem::path& tempDir)
{
    return (tempDir / ("quillmoss-" + std::to_string(::getuid()))).string();
}

// Takes the next request that reaches `listener`, answering it.
std::optional<InstanceRequest> takeAndAnswer(InstanceListener& listener, const std::future<Asked>& asked)
{
    // Serving goes on after the request is taken, until the ask itself has finished: the caller
    // still has to receive its answer. The result stays empty if the ask ends without a request
    // getting through.
    std::optional<InstanceRequest> request;
    InstanceSocketTest::serveUntil(listener, [&] {
        // Once a request is held, no other is taken, so a later empty result cannot overwrite it.
        if (!request) {
            request = listener.takeRequest();
            if (request) listener.answer();
        }
        // A zero wait polls the future without blocking. The listener is served on this same
        // thread, so a blocking wait here would keep the ask from being answered.
        return asked.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
    });
    return request;
}

TEST(InstanceRequestWords, OnlyTheTwoWordsOnALineOfTheirOwnAreRequests)
{
    EXPECT_EQ(parseInstanceRequest("show\n"), InstanceRequest::show);
    EXPECT_EQ(parseInstanceRequest("toggle\n"), InstanceRequest::toggle);
    // The near misses each break one condition: "show" lacks its line end, "toggle \n" has a space
    // too many, "SHOW\n" differs in case, and "show\nshow\n" holds a second line after a good
    // first one.
    for (const char* other : {"", "show", "hide\n", "SHOW\n", "show\nshow\n", "toggle \n", "quit\n"}) {
        EXPECT_EQ(parseInstanceRequest(other), std::nullopt) << other;
    }
}

TEST_F(InstanceSocketTest, SocketPlace_InAPrivateRuntimeFolder_NamedAfterTheSaveFolder)
{
    const std::filesystem::path temp = m_dir / "tmp";
    std::filesystem::create_directory(temp);
    // The first argument stands for the runtime folder and the second for the temporary one. Both
    // lie in the test's own folder, so the parent of the resulting path tells which of the two was
    // chosen.
    const SocketPlace place = instanceSocketPlace(m_dir.c_str(), temp, "/home/a/.local/share/Quillmoss");
    ASSERT_FALSE(place.block);
    EXPECT_EQ(std::filesystem::path{place.path}.parent_path(), m_dir);
    EXPECT_EQ(instanceSocketPlace(m_dir.c_str(), temp, "/home/a/.local/share/Quillmoss").path,
              place.path);
    EXPECT_NE(instanceSocketPlace(m_dir.c_str(), temp, "/home/b/.local/share/Quillmoss").path,
              place.path);

    // A runtime folder others may enter is not used; a private one of our own under the temporary folder is.
    std::filesystem::permissions(m_dir, std::filesystem::perms::all);
    const SocketPlace fallback = instanceSocketPlace(m_dir.c_str(), temp, "/home/a");
    ASSERT_FALSE(fallback.block);
    EXPECT_EQ(std::filesystem::path{fallback.path}.parent_path(), uidFolder(temp));
    struct stat info {};
    ASSERT_EQ(::lstat(uidFolder(temp).c_str(), &info), 0);
    // The mask strips the file type bits from the mode, leaving the permissions: full access for
    // the owner and none for group or others.
    EXPECT_EQ(info.st_mode & 0777, 0700U);
    // With no runtime folder, or a relative one, the same fallback path results. The folder
    // already exists by now, so these calls also show that a private one made earlier is accepted
    // again.
    EXPECT_EQ(instanceSocketPlace(nullptr, temp, "/home/a").path, fallback.path);
    EXPECT_EQ(instanceSocketPlace("relative/dir", temp, "/home/a").path, fallback.path);
}

TEST_F(InstanceSocketTest, SocketPlace_TwoSpellingsOfOneSaveFolder_MeetAtOneSocket)
{
    const std::filesystem::path temp = m_dir / "tmp";
    const std::filesystem::path home = m_dir / "home";
    std::filesystem::create_directories(home / ".local" / "share" / "Quillmoss");
    std::filesystem::create_symlink(home, m_dir / "home-link");

    // Both spellings lead through `home` to the same existing folder, one directly and one by the
    // link. Naming the socket after the text of the path would give two sockets, and a second
    // start could then miss the running game.
    const SocketPlace real = instanceSocketPlace(m_dir.c_str(), temp, (home / ".local/share/Quillmoss").string());
    const SocketPlace linked =
        instanceSocketPlace(m_dir.c_str(), temp, (m_dir / "home-link" / ".local/share/Quillmoss").string());

    EXPECT_EQ(linked.path, real.path);
    // A folder not made yet is named by what its existing part leads to.
    EXPECT_EQ(instanceSocketPlace(m_dir.c_str(), temp, (m_dir / "home-link" / "new").string()).path,
              instanceSocketPlace(m_dir.c_str(), temp, (home / "new").string()).path);
}

TEST_F(InstanceSocketTest, SocketFolderNotOursAlone_IsLeftAsItIs_AndBlocksThePlace)
{
    const std::filesystem::path temp = m_dir / "tmp";
    const std::string folder = uidFolder(temp);
    // One unsuitable folder: `plant` puts it where the fallback folder would go, and `needsRoot`
    // marks a case that an ordinary user cannot set up.
    struct Planted {
        const char* what;
        std::function<void()> plant;
        bool needsRoot;
    };
    const std::vector<Planted> cases{
        {"a folder open to others", [&] { ::mkdir(folder.c_str(), 0755); }, false},
        {"a link to a private folder",
         [&] {
             // The link's target is private and our own, so a check that followed the link would
             // accept it. It lies outside `temp`, and the clearing between cases removes the link
             // without touching the target.
             std::filesystem::create_directory(m_dir / "elsewhere");
             std::filesystem::permissions(m_dir / "elsewhere", std::filesystem::perms::owner_all);
             std::filesystem::create_directory_symlink(m_dir / "elsewhere", folder);
         },
         false},
        {"another user's private folder",
         [&] {
             ::mkdir(folder.c_str(), 0700);
             // The mode stays 0700, so the owner is all that is wrong here. Giving a folder to
             // another user takes root, hence the flag on this case.
             ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
         },
         true},
    };
    for (const Planted& planted : cases) {
        SCOPED_TRACE(planted.what);
        // Without root this case is passed over and the others still run.
        if (planted.needsRoot && ::getuid() != 0) continue;
        std::filesystem::remove_all(temp);
        std::filesystem::create_directory(temp);
        planted.plant();
        // `lstat` looks at a link itself rather than its target, so in the link case the
        // comparison below is about the planted link.
        struct stat before {};
        ASSERT_EQ(::lstat(folder.c_str(), &before), 0);

        const SocketPlace place = instanceSocketPlace(nullptr, temp, "/home/a");
        const SocketBlock block{SocketBlock::Kind::folderNotOurs, folder, 0};
        EXPECT_EQ(place.block, block);
        EXPECT_TRUE(place.path.empty());
        // A blocked place carries its reason along: asking and listening must both hand back the
        // same block instead of trying the empty path.
        EXPECT_EQ(askRunningInstance(place, InstanceRequest::show, patientDeadline()).block, block);
        EXPECT_EQ(InstanceListener::listen(place).block, block);

        struct stat after {};
        ASSERT_EQ(::lstat(folder.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_uid, before.st_uid);
        // The same inode as before shows that the folder was not removed and made anew; the mode
        // and owner checks cover changes made in place.
        EXPECT_EQ(after.st_ino, before.st_ino);
    }
}

TEST_F(InstanceSocketTest, ARequestIsTakenAndAnswered_TheSocketOnlyItsUsersToReach)
{
    Listening listening = InstanceListener::listen(m_place);
    ASSERT_TRUE(listening.listener);
    struct stat info {};
    ASSERT_EQ(::stat(m_place.path.c_str(), &info), 0);
    // 0600 lets the owner read and write and nobody else. Connecting to a Unix socket on Linux
    // needs write permission on it, so this mode alone keeps other ordinary users out.
    EXPECT_EQ(info.st_mode & 0777, 0600U);

    for (const InstanceRequest sent : {InstanceRequest::show, InstanceRequest::toggle}) {
        // The ask blocks until it is answered or its deadline passes, so it runs on another thread
        // while this one serves. Both words go through the same listener, which must stay usable
        // after its first answer.
        std::future<Asked> asked = std::async(std::launch::async, [this, sent] {
            return askRunningInstance(m_place, sent, patientDeadline());
        });
        EXPECT_EQ(takeAndAnswer(*listening.listener, asked), sent);
        EXPECT_EQ(asked.get().answer, Asked::Answer::taken);
    }
}

TEST_F(InstanceSocketTest, AnythingElse_IsDroppedUnanswered_WithoutHanging)
{
    Listening listening = InstanceListener::listen(m_place);
    ASSERT_TRUE(listening.listener);
    // Besides a wrong word, the cases are a caller that says nothing, 1,048,576 bytes with no line
    // end, a word cut off before its line end, and two good lines at once. The second line must
    // spoil the first.
    for (const std::string& bytes : {std::string{"hide\n"}, std::string{}, std::string(1 << 20, 's'),
                                     std::string{"show"} /* no end of line */, std::string{"show\nshow\n"}}) {
        // The caller says its piece, then hears what the game answers until it hangs up.
        std::future<std::string> heard = std::async(std::launch::async, [this, bytes] {
            const OwnedFd caller = connectRaw(m_place.path);
            // The result is ignored because the game may hang up before a large message is
            // through. MSG_NOSIGNAL makes that a failed send instead of a signal that would end
            // the test program.
            if (!bytes.empty()) (void)::send(caller.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
            ::shutdown(caller.get(), SHUT_WR);
            std::string answer;
            std::array<char, 16> chunk{};
            // Reading stops at 0, when the game closes the connection, and at -1, when it is
            // reset. Either counts as hung up, and what was heard until then is kept.
            for (ssize_t got = 0; (got = ::recv(caller.get(), chunk.data(), chunk.size(), 0)) > 0;) {
                answer.append(chunk.data(), static_cast<std::size_t>(got));
            }
            return answer;
        });
        std::optional<InstanceRequest> taken;
        serveUntil(*listening.listener, [&] {
            // Keeps the first request ever taken. Without this, a later pass with nothing to take
            // would clear it and hide the error from the check below.
            taken = taken ? taken : listening.listener->takeRequest();
            return heard.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
        });
        ASSERT_EQ(heard.wait_for(std::chrono::seconds{0}), std::future_status::ready) << bytes.size();
        EXPECT_EQ(heard.get(), "") << bytes.size();
        EXPECT_EQ(taken, std::nullopt) << bytes.size();
    }
}

TEST_F(InstanceSocketTest, NoSocket_NoGame_ASocketNobodyListensOn_AGameStartingOrGone)
{
    EXPECT_EQ(askRunningInstance(m_place, InstanceRequest::show, patientDeadline()).answer, Asked::Answer::noGame);
    // The descriptor is dropped at the end of this statement, but closing a bound Unix socket does
    // not remove its file. What remains is a socket file that refuses connections.
    static_cast<void>(bindRaw(m_place.path));
    ASSERT_TRUE(std::filesystem::is_socket(m_place.path));
    EXPECT_EQ(askRunningInstance(m_place, InstanceRequest::show, patientDeadline()).answer, Asked::Answer::starting);
}

TEST_F(InstanceSocketTest, AClaimedSocket_TakesNobodyIn_UntilOpened)
{
    // A claim puts the socket in place without taking callers, so an ask can tell a game that is
    // starting from no game at all.
    Listening claimed = InstanceListener::claim(m_place);
    ASSERT_TRUE(claimed.listener);
    EXPECT_EQ(askRunningInstance(m_place, InstanceRequest::toggle, patientDeadline()).answer, Asked::Answer::starting);
    // Only the game holding the save claims: a claim met later is one left by a game that is gone.
    EXPECT_FALSE(InstanceListener::claim(m_place).block);

    // The first claim is still held here, and the place can be claimed again because nobody
    // listens on it yet. After `open` the same call is refused, as the last check shows.
    Listening open = InstanceListener::open(InstanceListener::claim(m_place));
    ASSERT_TRUE(open.listener);
    std::future<Asked> asked = std::async(std::launch::async, [this] {
        return askRunningInstance(m_place, InstanceRequest::toggle, patientDeadline());
    });
    EXPECT_EQ(takeAndAnswer(*open.listener, asked), InstanceRequest::toggle);
    EXPECT_EQ(asked.get().answer, Asked::Answer::taken);
    // An open one is never taken over.
    EXPECT_EQ(InstanceListener::claim(m_place).block, (SocketBlock{SocketBlock::Kind::pathTaken, m_place.path, 0}));
}

TEST_F(InstanceSocketTest, AStartFindingTheSaveHeld_WaitsForItsWindowToTakeCallers_WithinItsBounds)
{
    // Short bounds, so the cases that run out do so quickly; the game's side
    // acts well inside them, or never.
    const StartWait wait{std::chrono::milliseconds{400}, std::chrono::milliseconds{1500}, kPatience};
    // The slowest helpful case sleeps twice, 60 + 60 = 120 ms, which is well inside even the
    // shortest bound of 400 ms.
    const auto soon = std::chrono::milliseconds{60};
    struct Case {
        const char* what;
        // The game's side; it ends once the ask has its answer (`asked` ready).
        std::function<void(const std::future<Asked>& asked)> game;
        Asked::Answer answer;
    };
    // Takes the claim by value and holds the opened listener until the ask is over. The listener
    // ends with this function, taking its socket along, which the check after each case relies on.
    const auto serveOpened = [this](Listening claimed, const std::future<Asked>& asked) {
        Listening open = InstanceListener::open(std::move(claimed));
        if (open.listener) static_cast<void>(takeAndAnswer(*open.listener, asked));
    };
    const auto waitForAnswer = [](const std::future<Asked>& asked) { asked.wait_for(kPatience); };
    const std::vector<Case> cases{
        {"a window still starting, open a moment later",
         [&](const std::future<Asked>& asked) {
             Listening claimed = InstanceListener::claim(m_place);
             std::this_thread::sleep_for(soon);
             serveOpened(std::move(claimed), asked);
         },
         Asked::Answer::taken},
        {"a window that wins the save a moment after the ask began",
         [&](const std::future<Asked>& asked) {
             std::this_thread::sleep_for(soon);
             Listening claimed = InstanceListener::claim(m_place);
             std::this_thread::sleep_for(soon);
             serveOpened(std::move(claimed), asked);
         },
         Asked::Answer::taken},
        {"no socket ever (the terminal edition)", waitForAnswer, Asked::Answer::noGame},
        {"a window stopped while starting: claimed, never opened",
         [&](const std::future<Asked>& asked) {
             // Has to be a named local: it keeps the claimed socket in place while the ask runs. A
             // discarded result would remove it at once and turn this into the case with no
             // socket.
             const Listening claimed = InstanceListener::claim(m_place);
             waitForAnswer(asked);
         },
         Asked::Answer::noGame},
        {"a window stopped once open: it never answers",
         [&](const std::future<Asked>& asked) {
             // Listening without serving lets the system queue the connection, so the ask gets
             // through and then hears nothing. That is why the outcome differs from the claimed
             // socket, where no connection is possible.
             const Listening open = InstanceListener::listen(m_place);
             waitForAnswer(asked);
         },
         Asked::Answer::notAnswering},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy for each case, so that the shortened bound does not carry over to others.
        StartWait bounds = wait;
        // Only the game that never answers is given up on by the answer's bound.
        if (c.answer == Asked::Answer::notAnswering) bounds.answer = std::chrono::milliseconds{300};
        // Holds the ask back until the game's thread has been created; otherwise its short bounds
        // could start running out before the game's side exists.
        std::promise<void> started;
        std::future<Asked> asked = std::async(std::launch::async, [&] {
            started.get_future().wait();
            return askStartingInstance(m_place, InstanceRequest::show, bounds);
        });
        std::thread game{[&] { c.game(asked); }};
        started.set_value();
        // Joining comes before the assertions, since leaving the scope with an unjoined thread
        // would end the program. It also means the game's listener is gone by the time the
        // socket's place is checked.
        game.join();
        ASSERT_EQ(asked.wait_for(kPatience), std::future_status::ready);
        EXPECT_EQ(asked.get().answer, c.answer);
        // Each case must also leave the place empty for the next one, which would otherwise start
        // with a leftover socket.
        EXPECT_FALSE(std::filesystem::exists(m_place.path));
    }
}

TEST_F(InstanceSocketTest, AGameThatTakesNobodyIn_IsNotAnswering_ByTheDeadline_EveryTime)
{
    // Declared before `stopped` so that it is destroyed after it. The future of `std::async` waits
    // for its task when destroyed, so the listener has to be closed first.
    std::future<std::vector<Asked::Answer>> answers;
    // A game stopped with its queue full: a listener that never accepts.
    const OwnedFd stopped = bindRaw(m_place.path);
    // With a backlog of 0, Linux still queues one connection. The first ask gets in and waits for
    // an answer, while later ones find the queue full; both ways must end as not answering.
    ASSERT_EQ(::listen(stopped.get(), 0), 0);

    answers = std::async(std::launch::async, [this] {
        std::vector<Asked::Answer> got;
        for (int start = 0; start < 10; ++start) {
            // Each ask gets a fresh 100 ms, so the ten together take about a second.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds{100};
            got.push_back(askRunningInstance(m_place, InstanceRequest::toggle, deadline).answer);
        }
        return got;
    });
    // A hang fails here; closing the listener at the end then frees the stuck ask.
    ASSERT_EQ(answers.wait_for(kPatience), std::future_status::ready);
    EXPECT_EQ(answers.get(), std::vector<Asked::Answer>(10, Asked::Answer::notAnswering));
}

TEST_F(InstanceSocketTest, SomethingElseAtTheSocketsPlace_IsLeftAlone_AndBlocksIt)
{
    // Another game's live socket, reached through a link: neither followed nor removed.
    const SocketPlace elsewhere{(m_dir / "other.sock").string(), std::nullopt};
    Listening other = InstanceListener::listen(elsewhere);
    ASSERT_TRUE(other.listener);

    // `plant` puts something other than our socket at the path, and `intact` tells afterwards
    // whether it is still there with its content.
    struct Planted {
        const char* what;
        std::function<void()> plant;
        std::function<bool()> intact;
    };
    const std::filesystem::path path{m_place.path};
    const auto fileHolds = [path] {
        std::string text;
        std::getline(std::ifstream{path}, text);
        return text;
    };
    const std::vector<Planted> cases{
        {"a file", [&] { std::ofstream{path} << "not a socket"; },
         [&] { return std::filesystem::is_regular_file(path) && fileHolds() == "not a socket"; }},
        {"a folder",
         [&] {
             // The file inside makes a recursive removal show up, even if an empty folder were put
             // back.
             std::filesystem::create_directory(path);
             std::ofstream{path / "kept"} << "kept";
         },
         [&] { return std::filesystem::is_regular_file(path / "kept"); }},
        {"a link to nowhere", [&] { std::filesystem::create_symlink(m_dir / "nowhere", path); },
         [&] { return std::filesystem::read_symlink(path) == m_dir / "nowhere"; }},
        {"a link to a live socket", [&] { std::filesystem::create_symlink(elsewhere.path, path); },
         [&] { return std::filesystem::read_symlink(path) == elsewhere.path; }},
    };
    const SocketBlock block{SocketBlock::Kind::pathTaken, m_place.path, 0};
    for (const Planted& planted : cases) {
        SCOPED_TRACE(planted.what);
        // For a link this removes the link and not its target, so the other game's socket survives
        // the clearing.
        std::filesystem::remove_all(path);
        planted.plant();
        EXPECT_EQ(InstanceListener::listen(m_place).block, block);
        // No second thread is needed: a blocked place is reported without anyone having to answer.
        const Asked asked = askRunningInstance(m_place, InstanceRequest::show, patientDeadline());
        EXPECT_EQ(asked.answer, Asked::Answer::blocked);
        EXPECT_EQ(asked.block, block);
        EXPECT_TRUE(planted.intact());
    }
    // The game behind the link heard nothing.
    other.listener->serve();
    // The listener has to be served first, because a request that had arrived would not come to
    // light until a pass had read it.
    EXPECT_EQ(other.listener->takeRequest(), std::nullopt);
}

TEST_F(InstanceSocketTest, ASocketLeftByAKilledGame_IsReplaced_ALiveOneIsNot)
{
    // A game killed before it could clean up leaves its socket behind.
    static_cast<void>(bindRaw(m_place.path));
    ASSERT_TRUE(std::filesystem::is_socket(m_place.path));
    Listening first = InstanceListener::listen(m_place);
    ASSERT_TRUE(first.listener);
    // The refused attempt is discarded right here, and the next check makes sure that neither the
    // refusal nor its cleanup took the live socket away.
    EXPECT_EQ(InstanceListener::listen(m_place).block, (SocketBlock{SocketBlock::Kind::pathTaken, m_place.path, 0}));
    EXPECT_TRUE(std::filesystem::is_socket(m_place.path));

    // Gone, it takes its socket with it.
    first.listener.reset();
    EXPECT_FALSE(std::filesystem::exists(m_place.path));
}

TEST_F(InstanceSocketTest, AnotherUser_CannotGetARequestThrough)
{
    if (::getuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    Listening listening = InstanceListener::listen(m_place);
    ASSERT_TRUE(listening.listener);
    // The folder lets the other user reach the socket's name. The socket's own
    // mode keeps them out; opened to all, the caller's user check still does.
    std::filesystem::permissions(m_dir, std::filesystem::perms::all);
    // With the first mode the other user's connect fails, and the child ends there with 0. With
    // the second it can connect, so the test then depends on the game turning the caller away.
    for (const auto mode : {std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                            std::filesystem::perms::all}) {
        std::filesystem::permissions(m_place.path, mode);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Exit code 2 means the user could not be switched, 1 that an answer came, and 0 that
            // none did. `_exit` skips destructors and exit handlers, so the child does not clean
            // up the listener it shares with the parent.
            if (::setuid(65534) != 0) ::_exit(2);
            const OwnedFd caller = connectRaw(m_place.path);
            if (!caller.valid()) ::_exit(0);
            (void)::send(caller.get(), "show\n", 5, MSG_NOSIGNAL);
            char answer[3]{};
            ::_exit(::recv(caller.get(), answer, sizeof answer, 0) > 0 ? 1 : 0);
        }
        int status = 0;
        std::optional<InstanceRequest> taken;
        serveUntil(*listening.listener, [&] {
            taken = taken ? taken : listening.listener->takeRequest();
            // WNOHANG only polls the child. Waiting for it outright would stop the serving, and a
            // connected child may be waiting for the game to hang up.
            return ::waitpid(child, &status, WNOHANG) == child;
        });
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the other user's request was answered";
        EXPECT_EQ(taken, std::nullopt);
    }
}

} // namespace
} // namespace qm
