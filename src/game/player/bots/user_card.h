#pragma once

#include "engine/render/picture.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace hk {

class SpriteRenderer;
class TextMesh;

/// The tag over a rival's head: a flag and a name, on a plate that is sized to fit them.
class UserCard : public Component {
public:
    void Describe(Fields& fields) override;

    /// The country "Latin" stands for one of four, at random.
    void SetData(std::string_view country, const std::string& name);
    const std::string& GetName() const;
    Picture GetFlag() const;

    static Picture FlagOf(std::string_view country);

private:
    Ref<TextMesh> user_Name;
    Ref<SpriteRenderer> user_flag;
    /// One unit wide at scale 1.
    Ref<Node> background;
    /// The plate's round ends, the left one first.
    std::vector<Ref<Node>> back_borders;
    float flagOffset = 0.35F;
};

} // namespace hk
