#pragma once
// Runs the code in its scope with no more rights than a player has, so that
// permission bits hold as they do for a player. Tests often run as root,
// whom the system lets write a read-only file or folder: then the scope
// runs with the effective user and group of `nobody` (65534), and leaves
// them when it ends. For anyone else nothing changes.
//
// `groups` are the player's other groups, such as one shared with other
// players. `user` is who the player is (with a group of the same number):
// nobody, unless a test plays as the owner of a file. Give what the scope reads (the folder, the score file) read
// permission for others or for one of those groups. Where the system does not let root become someone else,
// available() is false and the test says so and skips.

#include <sys/types.h>

#include <string>
#include <vector>

namespace tumbrix::testkit {

// The user and group the scope runs as, when it switches.
inline constexpr uid_t kPlayerId = 65534;

class AsPlayer {
public:
    explicit AsPlayer(std::vector<gid_t> groups = {}, uid_t user = kPlayerId);
    ~AsPlayer();
    AsPlayer(const AsPlayer&) = delete;
    AsPlayer& operator=(const AsPlayer&) = delete;

    bool available() const { return available_; }
    // Why it is not available.
    const std::string& why() const { return why_; }

private:
    void restore();

    std::vector<gid_t> groups_;
    bool switched_ = false;
    bool available_ = true;
    std::string why_;
};

}  // namespace tumbrix::testkit
