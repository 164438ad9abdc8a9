// Before editing: read DEVELOPERS.md at the repository root (rules for everyone working in this tree).
// Placeholders for platform parts still being written; each goes when its real code lands.
#include "platform/mci.h"

int plat::mciSendString(const char*, char* reply, size_t replySize, WindowHandle) {
    if (reply && replySize) reply[0] = '\0';
    return 1;
}
