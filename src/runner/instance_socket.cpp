#include "runner/instance_socket.h"

#include "runner/unix_socket.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <thread>

namespace qm {

namespace {

constexpr std::string_view kAnswer = "ok\n";
// A listener whose queue is full is knocked on again this often until the deadline.
constexpr std::chrono::milliseconds kKnockAgain{20};

// FNV-1a: a short stable name for a folder path.
std::string folderTag(const std::string& folder)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const unsigned char c : folder) {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    std::array<char, 17> hex{};
    std::snprintf(hex.data(), hex.size(), "%016llx", static_cast<unsigned long long>(hash));
    return hex.data();
}

// A folder only we can reach: ours, not a link, and nobody else may enter or write it.
bool privateFolder(const struct stat& info)
{
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

SocketPlace blocked(SocketBlock::Kind kind, std::string where, int error = 0)
{
    return SocketPlace{{}, SocketBlock{kind, std::move(where), error}};
}

std::chrono::milliseconds left(std::chrono::steady_clock::time_point deadline)
{
    return std::max(std::chrono::milliseconds{0}, std::chrono::duration_cast<std::chrono::milliseconds>(
                                                       deadline - std::chrono::steady_clock::now()));
}

// Waits for "ok\n" on `fd` until the deadline.
bool answered(int fd, std::chrono::steady_clock::time_point deadline)
{
    std::string answer;
    while (answer.size() < kAnswer.size()) {
        pollfd ready{fd, POLLIN, 0};
        const int polled = ::poll(&ready, 1, static_cast<int>(left(deadline).count()));
        if (polled < 0 && errno == EINTR) continue;
        if (polled <= 0) return false;
        std::array<char, kAnswer.size()> chunk{};
        const ssize_t got = ::recv(fd, chunk.data(), kAnswer.size() - answer.size(), MSG_DONTWAIT);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (got <= 0) return false;
        answer.append(chunk.data(), static_cast<std::size_t>(got));
    }
    return answer == kAnswer;
}

} // namespace

std::string_view requestWord(InstanceRequest request)
{
    return request == InstanceRequest::toggle ? "toggle" : "show";
}

std::optional<InstanceRequest> parseInstanceRequest(std::string_view line)
{
    if (line == "show\n") return InstanceRequest::show;
    if (line == "toggle\n") return InstanceRequest::toggle;
    return std::nullopt;
}

SocketPlace instanceSocketPlace(const char* runtimeDir, const std::filesystem::path& tempDir,
                                const std::string& saveFolder)
{
    std::string folder;
    struct stat info {};
    if (runtimeDir != nullptr && *runtimeDir == '/' && ::lstat(runtimeDir, &info) == 0 && privateFolder(info)) {
        folder = runtimeDir;
    } else {
        const std::filesystem::path base = tempDir.is_absolute() ? tempDir : std::filesystem::path{"/tmp"};
        folder = (base / ("quillmoss-" + std::to_string(::getuid()))).string();
        // Made private from the start; one already there must be ours alone.
        ::mkdir(folder.c_str(), S_IRWXU);
        if (::lstat(folder.c_str(), &info) != 0) return blocked(SocketBlock::Kind::failed, folder, errno);
        if (!privateFolder(info)) return blocked(SocketBlock::Kind::folderNotOurs, folder);
    }
    // Named by the folder itself, not by how its path is spelled: a start
    // through a linked HOME or data folder meets the game on the same save.
    std::error_code unresolved;
    std::filesystem::path itself = std::filesystem::weakly_canonical(saveFolder, unresolved);
    if (unresolved) itself = saveFolder;
    std::string path = folder + "/quillmoss-" + folderTag(itself.string()) + ".sock";
    if (!unixAddress(path)) return blocked(SocketBlock::Kind::failed, path, ENAMETOOLONG);
    return SocketPlace{std::move(path), std::nullopt};
}

Asked askRunningInstance(const SocketPlace& place, InstanceRequest request,
                         std::chrono::steady_clock::time_point deadline)
{
    if (place.block) return Asked{Asked::Answer::blocked, place.block};
    struct stat info {};
    if (::lstat(place.path.c_str(), &info) != 0) return Asked{Asked::Answer::noGame, std::nullopt};
    if (!S_ISSOCK(info.st_mode) || info.st_uid != ::getuid()) {
        return Asked{Asked::Answer::blocked, SocketBlock{SocketBlock::Kind::pathTaken, place.path, 0}};
    }
    Knock knock = knockAt(place.path);
    // A full queue: the game is there but takes nobody in. It may yet, until the deadline.
    while (!knock.socket.valid() && knock.error == EAGAIN && left(deadline).count() > 0) {
        std::this_thread::sleep_for(std::min(kKnockAgain, left(deadline)));
        knock = knockAt(place.path);
    }
    if (knock.error == EAGAIN) return Asked{Asked::Answer::notAnswering, std::nullopt};
    // Refused: a socket bound and not yet listened on, or left by a game that is gone.
    if (knock.error == ECONNREFUSED) return Asked{Asked::Answer::starting, std::nullopt};
    if (!knock.socket.valid()) return Asked{Asked::Answer::noGame, std::nullopt};
    std::string line{requestWord(request)};
    line += '\n';
    const bool taken = sendNow(knock.socket.get(), line) && answered(knock.socket.get(), deadline);
    return Asked{taken ? Asked::Answer::taken : Asked::Answer::notAnswering, std::nullopt};
}

Asked askStartingInstance(const SocketPlace& place, InstanceRequest request, StartWait wait)
{
    const auto since = std::chrono::steady_clock::now();
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        const Asked asked = askRunningInstance(place, request, now + wait.answer);
        if (asked.answer != Asked::Answer::noGame && asked.answer != Asked::Answer::starting) return asked;
        const auto bound = asked.answer == Asked::Answer::starting ? wait.opening : wait.claim;
        if (now - since >= bound) return Asked{Asked::Answer::noGame, std::nullopt};
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(kKnockAgain, since + bound - now));
    }
}

} // namespace qm
