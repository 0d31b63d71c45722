// The C allocator wrapped for the whole process (Qt's libraries included), so that live
// blocks can be counted; the work itself is glibc's.
#include "bloki.h"

#include <atomic>
#include <cerrno>
#include <cstddef>

extern "C" {
void *__libc_malloc(std::size_t);
void *__libc_calloc(std::size_t, std::size_t);
void *__libc_realloc(void *, std::size_t);
void *__libc_memalign(std::size_t, std::size_t);
void __libc_free(void *);
}

namespace {
std::atomic<long> bloki{0};

void *policz(void *p)
{
    if (p)
        bloki.fetch_add(1, std::memory_order_relaxed);
    return p;
}
} // namespace

long ZyweBloki()
{
    return bloki.load(std::memory_order_relaxed);
}

extern "C" {
void *malloc(std::size_t n)
{
    return policz(__libc_malloc(n));
}

void *calloc(std::size_t n, std::size_t rozmiar)
{
    return policz(__libc_calloc(n, rozmiar));
}

void *realloc(void *p, std::size_t n)
{
    if (!p)
        return malloc(n);
    void *q = __libc_realloc(p, n);
    // realloc(p, 0) frees p; a failed realloc keeps it.
    if (!q && n == 0)
        bloki.fetch_sub(1, std::memory_order_relaxed);
    return q;
}

void free(void *p)
{
    if (p)
        bloki.fetch_sub(1, std::memory_order_relaxed);
    __libc_free(p);
}

void *memalign(std::size_t wyrownanie, std::size_t n)
{
    return policz(__libc_memalign(wyrownanie, n));
}

void *aligned_alloc(std::size_t wyrownanie, std::size_t n)
{
    return memalign(wyrownanie, n);
}

int posix_memalign(void **wynik, std::size_t wyrownanie, std::size_t n)
{
    void *p = memalign(wyrownanie, n);
    if (!p)
        return ENOMEM;
    *wynik = p;
    return 0;
}
}
