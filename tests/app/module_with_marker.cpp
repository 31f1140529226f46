// SPDX-License-Identifier: MIT
// A library with the window's entry whose loading leaves a mark: its
// constructor, which runs as soon as anything maps and starts it, creates
// the file named by RURUDEZ_TEST_MARKER. A loader that refuses a library
// must leave no mark.
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

__attribute__((constructor)) static void leaveMark()
{
    if (const char* marker = std::getenv("RURUDEZ_TEST_MARKER")) {
        const int fd = ::open(marker, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fd >= 0)
            ::close(fd);
    }
}

// Enough read-only data that the mapped part of the file reaches well past
// its first 8 KiB: a copy cut there lacks part of what would be mapped.
__attribute__((used)) static const char kBulk[32768] = {1};

extern "C" __attribute__((visibility("default"))) int rurudez_desktop_main(int, char*[])
{
    return 42;
}
