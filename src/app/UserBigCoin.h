#pragma once

// Slow to compile: include it in .cpp files only.

#include <string_view>

#include "foundation/Quillfen.h"
#include "foundation/math/BigIntegerUtil.h"

namespace Quillfen::Core {

/// The profile's coins of any size, which have a file of their own. `User` loads and saves them.
class UserBigCoin {
public:
    static constexpr std::string_view FILENAME_BIGCOIN = "UserData_BigCoin";
    static constexpr bool USE_ENCODE_BIGCOIN = true;

    static inline Event<const BigInteger&> OnChangeBigCoinEvent;

    static const BigInteger& BigCoin() { return _bigCoin; }
    /// Never below 0.
    static void SetBigCoin(const BigInteger& value);

private:
    friend class User;

    static void Load();
    static void Save();

    static inline BigInteger _bigCoin;
};

}  // namespace Quillfen::Core
