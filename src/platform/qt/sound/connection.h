#pragma once
// A sound server that answered, and each sound holder's stream on it. Every
// call takes the library's lock itself.

#include <map>
#include <memory>
#include <string>

#include "platform/qt/sound/holder_stream.h"
#include "platform/qt/sound/pulse_server.h"
#include "platform/qt/sound/wav_clip.h"

namespace tumbrix::platform::detail {

class Connection {
public:
    explicit Connection(std::unique_ptr<PulseServer> server) : server_(std::move(server)) {}
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Whether the server still answers; once it does not, nothing plays on
    // this connection again.
    bool alive() const;
    // Makes the holder's stream for `clip`, unless it has one that plays it.
    // The clips must outlive the connection.
    void prepare(const std::string& holder, const WavClip& clip);
    void play(const std::string& holder, const WavClip& clip);
    // Whether every stream is ready to play at once.
    bool ready() const;
    // Whether every clip played has played out.
    bool quiet() const;

private:
    HolderStream& streamFor(const std::string& holder, const WavClip& clip);

    std::unique_ptr<PulseServer> server_;
    std::map<std::string, std::unique_ptr<HolderStream>> streams_;
};

}  // namespace tumbrix::platform::detail
