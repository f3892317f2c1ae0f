/*
 * Stores a number as the sum of itself and a random mask, with the mask beside it; arithmetic
 * unmasks both operands, wraps at 32 bits and masks the result anew.
 */
#include "services/SafeInt.h"

#include "services/ProgressRandom.h"

namespace tessera::services {
namespace {

// Signed overflow is undefined in C++, so the wrap-around goes through unsigned.
int32_t WrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int32_t WrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
int32_t WrapMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

}  // namespace

// Offset is declared before Value, so the mask exists when Value is computed. With mask -300, 50
// is stored as -250, and GetValue returns -250 - (-300) = 50.
SafeInt::SafeInt(int32_t realValue)
    : Offset(ProgressRandom::Range(SAFE_INT_OFFSET_MIN, SAFE_INT_OFFSET_END)), Value(WrapAdd(realValue, Offset)) {}

// Starts from the default constructor, so no new mask is drawn and the saved pair stays matched.
SafeInt SafeInt::FromStored(int32_t offset, int32_t value) {
    SafeInt stored;
    stored.Offset = offset;
    stored.Value = value;
    return stored;
}

int32_t SafeInt::GetValue() const { return WrapSub(Value, Offset); }

std::string SafeInt::ToString() const { return std::to_string(GetValue()); }

SafeInt operator+(const SafeInt& a, const SafeInt& b) { return SafeInt(WrapAdd(a.GetValue(), b.GetValue())); }
SafeInt operator-(const SafeInt& a, const SafeInt& b) { return SafeInt(WrapSub(a.GetValue(), b.GetValue())); }
SafeInt operator*(const SafeInt& a, const SafeInt& b) { return SafeInt(WrapMul(a.GetValue(), b.GetValue())); }

}  // namespace tessera::services
