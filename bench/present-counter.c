/* Preloaded into a program by compare-peer.sh: counts the frames it presents through SDL
 * (SDL_RenderPresent, or SDL_GL_SwapWindow for a program that draws with OpenGL itself) in an
 * 8-byte file named by PRESENT_COUNT_FILE, which the script reads while the program runs. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

static volatile uint64_t *counter(void)
{
    static volatile uint64_t *shared;
    static int tried;
    if (!tried) {
        tried = 1;
        const char *path = getenv("PRESENT_COUNT_FILE");
        int fd = path ? open(path, O_RDWR) : -1;
        if (fd >= 0) {
            void *p = mmap(NULL, sizeof(uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
            close(fd);
            if (p != MAP_FAILED) {
                shared = p;
            }
        }
    }
    return shared;
}

static void presented(void)
{
    volatile uint64_t *c = counter();
    if (c) {
        __atomic_add_fetch(c, 1, __ATOMIC_RELAXED);
    }
}

void SDL_RenderPresent(void *renderer)
{
    static void (*real)(void *);
    if (!real) {
        real = (void (*)(void *))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    }
    real(renderer);
    presented();
}

void SDL_GL_SwapWindow(void *window)
{
    static void (*real)(void *);
    if (!real) {
        real = (void (*)(void *))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    }
    real(window);
    presented();
}
