// The floor of the generate figure: the least any program does to put the
// same files in place as durably as veltrane generate must. For each file:
// a temporary file beside it, written in one go, synced, renamed over the
// name; then the folder synced, so that the renames last too. No Qt, no
// checks beyond what the system calls report.
//   veltrane_durable_floor FROM_FOLDER TO_FOLDER NAME...
// copies each NAME from FROM_FOLDER into TO_FOLDER that way.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

bool readWhole(const std::string &path, std::vector<char> &bytes)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0;
    bytes.resize(ok ? static_cast<std::size_t>(info.st_size) : 0);
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        ok = got > 0;
        done += ok ? static_cast<std::size_t>(got) : 0;
    }
    return ::close(fd) == 0 && ok;
}

bool writeDurably(const std::string &folder, const std::string &name,
                  const std::vector<char> &bytes)
{
    const std::string target = folder + "/" + name;
    const std::string staging = folder + "/." + name + ".floor.tmp";
    const int fd = ::open(staging.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = true;
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        ok = put > 0;
        done += ok ? static_cast<std::size_t>(put) : 0;
    }
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    return ok && ::rename(staging.c_str(), target.c_str()) == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: veltrane_durable_floor FROM_FOLDER TO_FOLDER NAME...\n");
        return 2;
    }
    const std::string from = argv[1];
    const std::string to = argv[2];
    std::vector<char> bytes;
    for (int i = 3; i < argc; ++i) {
        if (!readWhole(from + "/" + argv[i], bytes) || !writeDurably(to, argv[i], bytes)) {
            std::perror(argv[i]);
            return 1;
        }
    }
    const int folder = ::open(to.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0 || ::fsync(folder) != 0) {
        std::perror(to.c_str());
        return 1;
    }
    ::close(folder);
    return 0;
}
