#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A rig file that cannot be used. The message starts with the file's path
/// and names the faulty part: "content/rigs/x.json: clip 'attack': no duration".
class RigError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
