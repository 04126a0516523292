// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AsUser.h"

#include <sys/wait.h>
#include <unistd.h>

bool asUser(uid_t uid, gid_t gid, const std::function<bool()>& step)
{
    const pid_t child = ::fork();
    if (child == 0) {
        // The group is set first, since a process that has given up root can no longer change its
        // group.
        if (::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(2);
        ::_exit(step() ? 0 : 1);
    }
    int status = 0;
    // A failed fork (-1), a signal or any non-zero exit code all give false.
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
