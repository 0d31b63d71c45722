/*
 * Erases a callable's type into one word of storage and a pointer to a static table of functions
 * made for that type. The converting constructor chooses both; calls, copies and destruction then
 * go through the table, and a null table pointer marks an empty handler. The word holds either the
 * callable's own bytes or a pointer to it on the heap, so moves and swaps can copy it raw.
 */
#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

// A handler a component's event calls: any callable, like std::function, in two words
// instead of four. A note holds about thirty of them and a desktop a thousand notes; nearly
// every handler captures only `this`, which is kept in place, anything larger on the heap.
template <typename Sygnatura>
class TZdarzenie;

template <typename R, typename... A>
class TZdarzenie<R(A...)> final
{
public:
    TZdarzenie() = default;
    TZdarzenie(std::nullptr_t) {}
    // Without the exclusion of TZdarzenie itself, copying a non-const handler would pick this
    // template and wrap one handler in another.
    template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, TZdarzenie>
                                                      && std::is_invocable_r_v<R, std::decay_t<F> &, A...>>>
    TZdarzenie(F &&f)
    {
        using D = std::decay_t<F>;
        if constexpr (Sposob<D>::wMiejscu)
            ::new (static_cast<void *>(FDane)) D(std::forward<F>(f));
        else
            ::new (static_cast<void *>(FDane)) D *(new D(std::forward<F>(f)));
        FSposob = &Sposob<D>::sposob;
    }
    TZdarzenie(const TZdarzenie &z)
    {
        if (z.FSposob)
            z.FSposob->kopiuj(FDane, z.FDane);
        FSposob = z.FSposob;
    }
    TZdarzenie(TZdarzenie &&z) noexcept
        : FSposob(std::exchange(z.FSposob, nullptr))
    {
        // The source keeps a stale copy of the word, but its null FSposob stops its destructor
        // from freeing the object now owned here.
        std::memcpy(FDane, z.FDane, sizeof FDane);
    }
    ~TZdarzenie()
    {
        if (FSposob)
            FSposob->zniszcz(FDane);
    }
    // Taking z by value makes the copy first, so self-assignment works, and the old callable is
    // destroyed with z.
    TZdarzenie &operator=(TZdarzenie z) noexcept
    {
        std::swap(FSposob, z.FSposob);
        unsigned char t[sizeof FDane];
        std::memcpy(t, FDane, sizeof t);
        std::memcpy(FDane, z.FDane, sizeof t);
        std::memcpy(z.FDane, t, sizeof t);
        return *this;
    }

    explicit operator bool() const { return FSposob != nullptr; }
    // Like std::function, an empty handler throws std::bad_function_call.
    R operator()(A... a) const
    {
        if (!FSposob)
            throw std::bad_function_call();
        return FSposob->wywolaj(FDane, std::forward<A>(a)...);
    }

private:
    struct TSposob {
        R (*wywolaj)(unsigned char *dane, A &&...a);
        void (*kopiuj)(unsigned char *cel, const unsigned char *zrodlo);
        void (*zniszcz)(unsigned char *dane);
    };
    template <typename D>
    static D *&wskaznik(unsigned char *dane)
    {
        return *std::launder(reinterpret_cast<D **>(dane));
    }
    template <typename D>
    struct Sposob {
        // A lambda capturing one pointer fits; one capturing a QString goes to the heap whatever
        // its size, as raw copying would break its reference count.
        static constexpr bool wMiejscu = sizeof(D) <= sizeof(void *) && alignof(D) <= alignof(void *)
                                         && std::is_trivially_copyable_v<D>;
        static D &obiekt(unsigned char *dane)
        {
            if constexpr (wMiejscu)
                return *std::launder(reinterpret_cast<D *>(dane));
            else
                return *wskaznik<D>(dane);
        }
        static R wywolaj(unsigned char *dane, A &&...a)
        {
            return std::invoke(obiekt(dane), std::forward<A>(a)...);
        }
        static void kopiuj(unsigned char *cel, const unsigned char *zrodlo)
        {
            if constexpr (wMiejscu)
                std::memcpy(cel, zrodlo, sizeof(void *));
            else
                ::new (static_cast<void *>(cel)) D *(new D(obiekt(const_cast<unsigned char *>(zrodlo))));
        }
        static void zniszcz(unsigned char *dane)
        {
            if constexpr (!wMiejscu)
                delete wskaznik<D>(dane);
        }
        static constexpr TSposob sposob{&wywolaj, &kopiuj, &zniszcz};
    };

    const TSposob *FSposob = nullptr;
    // Mutable because the const call operator passes it on as non-const, letting a callable change
    // its own state.
    alignas(void *) mutable unsigned char FDane[sizeof(void *)] = {};
};
