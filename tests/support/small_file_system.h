#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <string>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace veltrane::testing {

// A file system of its own for a test that needs the disk full or read-only:
// a tmpfs of a few pages, mounted over a folder in a child process with a
// private mount namespace, so that nothing outside the child sees it. Root
// may do that; anyone else may where the kernel grants user namespaces.
struct IsolatedRun {
    std::string skipped; // why the file system could not be made
    std::string failure; // what the body reported; empty when it passed
};

// The body runs in the child with `folder` on the new file system; it
// returns what went wrong, or nothing. `remountReadOnly` is handed to the
// body to make the file system read-only when it is ready.
inline IsolatedRun onSmallFileSystem(
    const QString &folder, long bytes,
    const std::function<std::string(const std::function<bool()> &remountReadOnly)> &body)
{
    int channel[2];
    if (pipe(channel) != 0)
        return {"no pipe to the child process", {}};
    const pid_t child = fork();
    if (child < 0)
        return {"the test could not start a child process", {}};
    if (child == 0) {
        close(channel[0]);
        const auto finish = [&](const std::string &report) {
            [[maybe_unused]] auto written = write(channel[1], report.data(), report.size());
            _exit(0);
        };
        const uid_t uid = getuid();
        const gid_t gid = getgid();
        if (unshare(uid == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) != 0)
            finish("S:this system grants no private mount namespace to this user");
        if (uid != 0) {
            // Inside the new user namespace the user is root, over its own mounts.
            const auto put = [](const char *file, const std::string &text) {
                const int fd = open(file, O_WRONLY);
                const bool ok = fd >= 0 && write(fd, text.data(), text.size()) ==
                                               static_cast<ssize_t>(text.size());
                if (fd >= 0)
                    close(fd);
                return ok;
            };
            put("/proc/self/setgroups", "deny");
            if (!put("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
                !put("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
                finish("S:the user namespace could not be set up");
        }
        const QByteArray mountPoint = folder.toLocal8Bit();
        const std::string size = "size=" + std::to_string(bytes);
        if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", mountPoint.constData(), "tmpfs", 0, size.c_str()) != 0)
            finish("S:a tmpfs could not be mounted here");
        const auto remountReadOnly = [&] {
            return mount("tmpfs", mountPoint.constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                         size.c_str()) == 0;
        };
        finish("F:" + body(remountReadOnly));
    }
    close(channel[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(n));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (report.size() < 2)
        return {{}, "the child process ended without a report"};
    if (report[0] == 'S')
        return {report.substr(2), {}};
    return {{}, report.substr(2)};
}

} // namespace veltrane::testing
