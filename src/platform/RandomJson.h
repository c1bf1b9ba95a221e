#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Random.h"

namespace platform {

// A generator state is saved as {"s0":..,"s1":..,"s2":..,"s3":..}, each word written as an
// unsigned integer (0 to 4294967295), so every state round-trips exactly. Reading also takes a
// word written as a signed 32-bit integer (two's complement) so that either habit of a writer
// loads. A missing word keeps its current value; a word that is not such an integer throws
// std::out_of_range naming the word, and the reader of the save keeps its defaults.
// Written for nlohmann::ordered_json, the form of every save; nlohmann::json works the same.
template <class Json>
void to_json(Json& a_Json, const Random::State& a_State) {
    a_Json = Json::object();
    a_Json["s0"] = a_State.s0;
    a_Json["s1"] = a_State.s1;
    a_Json["s2"] = a_State.s2;
    a_Json["s3"] = a_State.s3;
}

namespace detail {

template <class Json>
void ReadStateWord(const Json& a_Json, const char* a_Key, std::uint32_t& a_Word) {
    const auto it = a_Json.find(a_Key);
    if (it == a_Json.end()) {
        return;
    }
    const auto fail = [&]() {
        throw std::out_of_range(std::string("generator state word ") + a_Key +
                                " must be an integer from -2147483648 to 4294967295, got " +
                                it->dump());
    };
    if (it->is_number_unsigned()) {
        const std::uint64_t value = it->template get<std::uint64_t>();
        if (value > UINT32_MAX) {
            fail();
        }
        a_Word = static_cast<std::uint32_t>(value);
    } else if (it->is_number_integer()) {
        const std::int64_t value = it->template get<std::int64_t>();
        if (value < INT32_MIN || value > static_cast<std::int64_t>(UINT32_MAX)) {
            fail();
        }
        a_Word = static_cast<std::uint32_t>(value);
    } else {
        fail();
    }
}

}  // namespace detail

template <class Json>
void from_json(const Json& a_Json, Random::State& a_State) {
    if (!a_Json.is_object()) {
        throw std::out_of_range("generator state must be an object with members s0 to s3, got " +
                                a_Json.dump());
    }
    Random::State read = a_State;
    detail::ReadStateWord(a_Json, "s0", read.s0);
    detail::ReadStateWord(a_Json, "s1", read.s1);
    detail::ReadStateWord(a_Json, "s2", read.s2);
    detail::ReadStateWord(a_Json, "s3", read.s3);
    a_State = read;
}

}  // namespace platform
