/*
 * Adds the input flag to the fields that a drawable describes.
 */
#include "engine/ui/graphic.h"

#include "engine/content/fields.h"

namespace hk {

void Graphic::Describe(Fields& fields)
{
    Drawable::Describe(fields);
    HK_FIELDS(fields, takesInput);
}

} // namespace hk
