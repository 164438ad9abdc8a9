#pragma once
// The part of the single-instance lock that the message queue uses: a second
// copy's request to raise this copy's window; and where the lock is kept.
#include <sys/stat.h>

#include <cstddef>

#include "platform/window.h"

namespace plat {

// A stand-in handle for the first copy's window while another copy holds the lock; null otherwise.
WindowHandle RemoteInstanceWindow();
// Asks the copy that holds the lock to bring its window to the front.
bool SendRaiseRequest();
// Serves requests that reached this copy's lock: each raises the main window.
void PollInstanceRequests();
// Removes the files of the lock this copy holds, from a signal handler: the program ends next.
void RemoveInstanceLockFiles();

// Whether a folder can hold the lock of the user `uid`: a directory of that user's
// that neither its group nor others may write to.
bool FolderPrivateTo(const struct stat& folder, unsigned uid);
// The folder of this user's lock into out: $XDG_RUNTIME_DIR when it is private to the
// user, else a folder of the user's own in /tmp. False when there is none.
bool InstanceLockFolder(char* out, size_t size);

}  // namespace plat
