// What the window program says when a second start cannot reach the running
// game, or the running game cannot listen: the reason in the same language
// as the line around it.
#include "runner/instance_texts.h"

#include "l10n/messages.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace qm {
namespace {

// Handed to refusalLines as the line to start from. The cases below show that it is kept for
// noGame and blocked, but gives way to another sentence for notAnswering.
const std::string kRefusal = "another Quillmoss is running on this save — close it first";

TEST(InstanceTexts, ARefusedStart_SaysWhyTheGameHoldingTheSaveWasNotReached)
{
    const GameMessages& en = GameMessages::english();
    struct Case {
        Asked asked;
        std::vector<std::string> lines;
    };
    // A blocked answer gives two lines: the refusal, then the reason with the path at its end.
    // Only the failed kind writes out the error number, and by name: ENAMETOOLONG appears in
    // brackets, while the 0 of the other two kinds leaves no trace in the text.
    const Case cases[] = {
        {Asked{Asked::Answer::noGame, std::nullopt}, {kRefusal}},
        {Asked{Asked::Answer::notAnswering, std::nullopt},
         {"the Quillmoss running on this save does not answer — it may be stopped or hung"}},
        {Asked{Asked::Answer::blocked, SocketBlock{SocketBlock::Kind::pathTaken, "/run/user/0/q.sock", 0}},
         {kRefusal, "its window cannot be reached — something else is at the socket's path: /run/user/0/q.sock"}},
        {Asked{Asked::Answer::blocked, SocketBlock{SocketBlock::Kind::folderNotOurs, "/tmp/quillmoss-0", 0}},
         {kRefusal, "its window cannot be reached — the socket folder is not this user's alone: /tmp/quillmoss-0"}},
        {Asked{Asked::Answer::blocked, SocketBlock{SocketBlock::Kind::failed, "/tmp/q.sock", ENAMETOOLONG}},
         {kRefusal, "its window cannot be reached — no socket could be made (ENAMETOOLONG): /tmp/q.sock"}},
    };
    for (const Case& c : cases) EXPECT_EQ(refusalLines(en, kRefusal, c.asked), c.lines);
}

TEST(InstanceTexts, TheReasonSpeaksTheLanguageOfItsLine)
{
    // One block goes through both functions, so the reason after the dash must read the same
    // whether the running game or the refused start reports it.
    const SocketBlock taken{SocketBlock::Kind::pathTaken, "/run/user/0/q.sock", 0};
    EXPECT_EQ(aloneLine(GameMessages::english(), taken),
              "second starts and --toggle will not reach this window — something else is at the socket's path: "
              "/run/user/0/q.sock");
    EXPECT_EQ(aloneLine(GameMessages::polish(), taken),
              "kolejne uruchomienia i --toggle nie dotrą do tego okna — ścieżkę gniazda zajmuje coś innego: "
              "/run/user/0/q.sock");
    // The word "odmowa" is no catalogue text: it shows that the caller's line passes through
    // unchanged while the reason under it follows the messages argument.
    EXPECT_EQ(refusalLines(GameMessages::polish(), "odmowa", Asked{Asked::Answer::blocked, taken}),
              (std::vector<std::string>{"odmowa",
                                        "do jej okna nie da się dotrzeć — ścieżkę gniazda zajmuje coś innego: "
                                        "/run/user/0/q.sock"}));
}

} // namespace
} // namespace qm
