#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nightreap {

/// Finds the login ids and account keys in a reply text, however broken it is, to keep them out of the log.
class Secrets {
public:
    explicit Secrets(std::string_view text);

    /// The text with their values masked.
    const std::string& MaskedText() const { return masked_; }
    /// Masks them in another text, such as an error message that quotes the reply.
    std::string Mask(std::string other) const;

private:
    std::string masked_;
    std::vector<std::string> values_;
};

}  // namespace nightreap
