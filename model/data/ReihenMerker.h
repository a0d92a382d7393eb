#pragma once
// Series of numbers parsed or computed from the database, kept by a kind and up to two
// names. Looking one up copies nothing, so that a calculation may ask for the same series
// every month. Whoever keeps them empties the store when the database has changed.
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

template <size_t N>
class CReihenMerker {
  public:
    using Reihe = std::array<float, N>;

    const Reihe* Finde(int art, std::u16string_view name1, std::u16string_view name2 = {}) const {
        const auto it = m_reihen.find(Sicht{art, name1, name2});
        return it == m_reihen.end() ? nullptr : &it->second;
    }
    void Merke(int art, std::u16string_view name1, std::u16string_view name2, const Reihe& reihe) {
        m_reihen.insert_or_assign(Schluessel{art, std::u16string(name1), std::u16string(name2)},
                                  reihe);
    }
    void Leere() { m_reihen.clear(); }

  private:
    struct Schluessel {
        int art;
        std::u16string name1, name2;
    };
    struct Sicht {
        int art;
        std::u16string_view name1, name2;
    };
    // Hashed rather than ordered: location names share long beginnings, and an ordered
    // lookup compared several of them character by character on every call.
    struct Streuung {
        using is_transparent = void;
        template <class A>
        size_t operator()(const A& a) const {
            const std::hash<std::u16string_view> h;
            size_t s = h(a.name1);
            s ^= h(a.name2) + 0x9e3779b97f4a7c15ULL + (s << 6) + (s >> 2);
            return s ^ (static_cast<size_t>(a.art) * 0x9e3779b97f4a7c15ULL);
        }
    };
    struct Gleich {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return a.art == b.art && std::u16string_view(a.name1) == std::u16string_view(b.name1) &&
                   std::u16string_view(a.name2) == std::u16string_view(b.name2);
        }
    };
    std::unordered_map<Schluessel, Reihe, Streuung, Gleich> m_reihen;
};
