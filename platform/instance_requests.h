#pragma once
// The part of the single-instance lock that the message queue uses: a second
// copy's request to raise this copy's window.
#include "platform/window.h"

namespace plat {

// A stand-in handle for the first copy's window while another copy holds the lock; null otherwise.
WindowHandle RemoteInstanceWindow();
// Asks the copy that holds the lock to bring its window to the front.
bool SendRaiseRequest();
// Serves requests that reached this copy's lock: each raises the main window.
void PollInstanceRequests();

}  // namespace plat
