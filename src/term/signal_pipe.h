#pragma once

namespace qm {

// A pipe a signal handler writes one byte into, so the loop's poll wakes up.
// Writing is async-signal-safe; both ends are non-blocking and closed on exec.
class SignalPipe {
public:
    // Opens the pipe once; later calls keep it.
    void open();
    // From a signal handler: wake the loop.
    void notify() const;
    // The end the loop polls; -1 before open.
    [[nodiscard]] int readFd() const { return m_fds[0]; }
    // Empties the pipe; answers whether anything had been written.
    bool drain() const;

private:
    int m_fds[2]{-1, -1};
};

// Installs `handler` for `signal`; interrupted system calls resume.
void catchSignal(int signal, void (*handler)(int));

} // namespace qm
