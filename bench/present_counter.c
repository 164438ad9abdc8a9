// Preloaded into a deliverable by bench/cpu_while_waiting.sh: counts the program's
// SDL_RenderPresent calls in an 8-byte file (named by PRESENT_COUNT_FILE) that the
// script reads while the program runs. The program itself is not changed.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

static volatile uint64_t* gCount;

static void OpenCounter(void) {
    const char* path = getenv("PRESENT_COUNT_FILE");
    if (!path) return;
    const int fd = open(path, O_RDWR | O_CREAT, 0600);
    if (fd < 0) return;
    if (ftruncate(fd, sizeof(uint64_t)) == 0) {
        void* p = mmap(NULL, sizeof(uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (p != MAP_FAILED) gCount = (volatile uint64_t*)p;
    }
    close(fd);
}

void SDL_RenderPresent(void* renderer) {
    static void (*real)(void*);
    static int opened;
    if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    if (!opened) {
        opened = 1;
        OpenCounter();
    }
    real(renderer);
    if (gCount) *gCount += 1;
}
