// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <functional>

// Runs the step in a child process that has become the given user, and tells whether the step
// returned true there; false also when the child could not become that user. Root may write
// anywhere: only an ordinary user shows what a locked folder or a read-only file does.
bool asUser(uid_t uid, gid_t gid, const std::function<bool()>& step);
