#pragma once
// Whether this build runs under AddressSanitizer, for code that must step
// aside for it (stack switches it has to be told about, block reuse that
// would hide a use after free). GCC and Clang announce it differently.

#if defined(__SANITIZE_ADDRESS__)
#define TW_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TW_UNDER_ASAN 1
#endif
#endif

namespace tarnwick::utils {

#ifdef TW_UNDER_ASAN
inline constexpr bool kUnderAsan = true;
#else
inline constexpr bool kUnderAsan = false;
#endif

}  // namespace tarnwick::utils
