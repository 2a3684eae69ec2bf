#include "support/as_player.h"

#include <grp.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace tumbrix::testkit {

AsPlayer::AsPlayer(std::vector<gid_t> groups, uid_t user) {
    if (::geteuid() != 0) return;
    const int count = ::getgroups(0, nullptr);
    groups_.resize(static_cast<std::size_t>(count > 0 ? count : 0));
    if (count > 0) ::getgroups(count, groups_.data());
    // The groups first: once the user is a player, they can no longer change.
    if (::setgroups(groups.size(), groups.data()) != 0 || ::setegid(static_cast<gid_t>(user)) != 0 || ::seteuid(user) != 0) {
        why_ = std::string("running as root, and the user cannot become a player: ") + std::strerror(errno);
        available_ = false;
        ::seteuid(0);
        ::setegid(0);
        ::setgroups(groups_.size(), groups_.data());
        return;
    }
    switched_ = true;
}

void AsPlayer::restore() {
    // Root is still the saved user, so all of it comes back.
    if (::seteuid(0) != 0 || ::setegid(0) != 0 || ::setgroups(groups_.size(), groups_.data()) != 0) std::abort();
}

AsPlayer::~AsPlayer() {
    if (switched_) restore();
}

}  // namespace tumbrix::testkit
