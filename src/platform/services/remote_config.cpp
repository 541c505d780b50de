/*
 * Reads a remote value's text as a flag or a number.
 */
#include "platform/services/remote_config.h"

#include <charconv>

namespace hk {

bool ConfigValue::AsBool() const
{
    return text == "true" || text == "True" || text == "1";
}

std::int64_t ConfigValue::AsLong() const
{
    std::int64_t number = 0;
    // Leading digits suffice: "12abc" gives 12. Overflow leaves 0.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

} // namespace hk
