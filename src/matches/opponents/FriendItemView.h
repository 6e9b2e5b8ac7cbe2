#pragma once

#include "backend/players/LocalCache.h"
#include "content/images/ImageLoader.h"
#include "engine/widgets/Label.h"

namespace plinkary {

/// A friend in the list of opponents.
class FriendItemView final : public Component {
public:
    void Setup(UserInfoPtr info);

    UserInfoPtr userInfo;

private:
    Child<ImageLoader> _avatar{this, "friendAvatar"};
    Child<Label> _name{this, "friendName"};
};

} // namespace plinkary
