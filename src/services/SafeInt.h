#pragma once

#include <cstdint>
#include <string>

namespace tessera::services {

// An integer kept with a random mask beside it, so that the plain number never
// sits in memory or in the saved text. The all-zero value is a valid zero.
struct SafeInt {
    int32_t Offset = 0;
    int32_t Value = 0;  // real value + Offset, wrapping in 32 bits

    SafeInt() = default;
    explicit SafeInt(int32_t realValue);

    // Exactly the two stored numbers, as read back from a save.
    static SafeInt FromStored(int32_t offset, int32_t value);

    int32_t GetValue() const;
    std::string ToString() const;

    // New masks for every result; callers compare GetValue(), there is no ==.
    friend SafeInt operator+(const SafeInt& a, const SafeInt& b);
    friend SafeInt operator-(const SafeInt& a, const SafeInt& b);
    friend SafeInt operator*(const SafeInt& a, const SafeInt& b);
};

// Masks are drawn from [-1000, 999].
inline constexpr int SAFE_INT_OFFSET_MIN = -1000;
inline constexpr int SAFE_INT_OFFSET_END = 1000;

}  // namespace tessera::services
