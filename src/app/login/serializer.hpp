#pragma once

#include <string>
#include <string_view>

namespace Tolvane {

/// Turns a message into one record, its size and then its bytes, and back.
class Serializer {
public:
    template <class T>
    static std::string Serialize(const T& message) {
        std::string record = SizePrefix(message.CalculateSize());
        message.WriteTo(record);
        return record;
    }

    /// Throws when the record is cut short.
    template <class T>
    static T Deserialize(std::string_view bytes) {
        T message;
        message.MergeFrom(FirstRecord(bytes));
        return message;
    }

private:
    static std::string SizePrefix(int size);
    static std::string_view FirstRecord(std::string_view bytes);
};

}  // namespace Tolvane
