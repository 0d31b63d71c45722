// The C allocator wrapped for the whole process (Qt's libraries included), so that live
// blocks and their bytes can be counted; the work itself is glibc's.
#include "bloki.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <malloc.h>

extern "C" {
// glibc's own entry points. The wrappers below must call these, as calling malloc from malloc
// would never end.
void *__libc_malloc(std::size_t);
void *__libc_calloc(std::size_t, std::size_t);
void *__libc_realloc(void *, std::size_t);
void *__libc_memalign(std::size_t, std::size_t);
void __libc_free(void *);
}

namespace {
// Initialised at compile time, so allocations made before main are counted too. Relaxed order
// keeps each counter exact, but the three read together are no single snapshot.
std::atomic<long> bloki{0};
std::atomic<long long> bajty{0};
std::atomic<long long> szczyt{0};

void dodajBajty(long long n)
{
    const long long teraz = bajty.fetch_add(n, std::memory_order_relaxed) + n;
    long long byl = szczyt.load(std::memory_order_relaxed);
    // A failed exchange reloads byl, so a higher peak from another thread is never lowered: with
    // 150 already stored, a thread that reached 120 stops.
    while (teraz > byl && !szczyt.compare_exchange_weak(byl, teraz, std::memory_order_relaxed)) {
    }
}

void *policz(void *p)
{
    if (p) {
        bloki.fetch_add(1, std::memory_order_relaxed);
        // Counts the usable size, which may exceed the request; free subtracts the same measure,
        // so a block's bytes cancel out.
        dodajBajty(static_cast<long long>(malloc_usable_size(p)));
    }
    return p;
}
} // namespace

long ZyweBloki()
{
    return bloki.load(std::memory_order_relaxed);
}

long long ZyweBajty()
{
    return bajty.load(std::memory_order_relaxed);
}

long long SzczytBajtow()
{
    return szczyt.load(std::memory_order_relaxed);
}

// The new peak starts from the bytes held now, not from zero.
void ZacznijSzczyt()
{
    szczyt.store(bajty.load(std::memory_order_relaxed), std::memory_order_relaxed);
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
    // Must be read before the call, since p may no longer be valid after it.
    const long long bylo = static_cast<long long>(malloc_usable_size(p));
    void *q = __libc_realloc(p, n);
    if (q) {
        // Still one block, so only the difference is added: from 24 usable bytes to 40 adds 16,
        // and shrinking adds a negative number.
        dodajBajty(static_cast<long long>(malloc_usable_size(q)) - bylo);
    } else if (n == 0) {
        // realloc(p, 0) frees p; a failed realloc keeps it.
        bloki.fetch_sub(1, std::memory_order_relaxed);
        bajty.fetch_sub(bylo, std::memory_order_relaxed);
    }
    return q;
}

void free(void *p)
{
    if (p) {
        bloki.fetch_sub(1, std::memory_order_relaxed);
        // The size has to be asked while the block is still allocated.
        bajty.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    }
    __libc_free(p);
}

void *memalign(std::size_t wyrownanie, std::size_t n)
{
    return policz(__libc_memalign(wyrownanie, n));
}

void *aligned_alloc(std::size_t wyrownanie, std::size_t n)
{
    // Counted once, inside memalign, as is posix_memalign below.
    return memalign(wyrownanie, n);
}

int posix_memalign(void **wynik, std::size_t wyrownanie, std::size_t n)
{
    void *p = memalign(wyrownanie, n);
    // The error is the return value, and the caller's pointer is left as it was.
    if (!p)
        return ENOMEM;
    *wynik = p;
    return 0;
}
}
