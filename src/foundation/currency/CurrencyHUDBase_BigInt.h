#pragma once

#include "foundation/currency/CurrencyHUDBase.h"
#include "foundation/math/BigIntegerUtil.h"

namespace Quillfen::UI {

extern template class CurrencyHUD<BigInteger>;

/// A counter for amounts of any size.
using CurrencyHUDBase_BigInt = CurrencyHUD<BigInteger>;

}  // namespace Quillfen::UI
