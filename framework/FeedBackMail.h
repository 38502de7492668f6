#pragma once
#include <array>
#include <string>

namespace Orlenta {

// The feedback being written: the player's question, address and up to four
// picture files (empty entries are skipped).
struct FeedBackMail {
    static constexpr int AttachmentCount = 4;
    std::string Body;
    std::string UserAddress;
    std::array<std::string, AttachmentCount> Attachment;
};

}  // namespace Orlenta
