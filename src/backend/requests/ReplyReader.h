#pragma once

// For source files: this brings in the serialiser.

#include "backend/requests/Replies.h"
#include "foundation/Log.h"
#include "foundation/json/JsonExtensions.h"

namespace plinkary {

struct NullIfUnreadable {
    template <class T>
    static void Write(const std::shared_ptr<T>& record, JsonWriter& writer) {
        WriteJson(record, writer);
    }

    template <class T>
    static void Read(std::shared_ptr<T>& record, const JsonReader& reader) {
        try {
            JsonCodec<std::shared_ptr<T>>::Read(record, reader);
        } catch (const JsonError& error) {
            Log::Warning("Skipping another player's unreadable record: {}", error.what());
            record = nullptr;
        }
    }
};

/// A `BC_Response`; null unless the text is a well-formed reply. Its `data` may still be null.
template <class Response>
std::shared_ptr<Response> ReadReply(std::string_view jsonResponse) {
    const auto response = JsonExtensions::JsonTo<Response>(jsonResponse);
    return response && response->status == 200 ? response : nullptr;
}

/// The `data` of a `BC_Response`; null when it is missing or the reply unreadable.
template <class Response>
auto ReadReplyData(std::string_view jsonResponse) {
    const auto response = ReadReply<Response>(jsonResponse);
    return response ? response->data : nullptr;
}

} // namespace plinkary
