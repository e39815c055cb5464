// A record lists its saved fields, in file order:
//
//     struct Goal {
//         std::string id;
//         int count = 0;
//         void Fields(auto&& visit) { FIELD(id), FIELD(count); }
//     };
#pragma once

#define FIELD(name) visit(#name, name)

template <class T>
concept Record = requires(T value) { value.Fields([](const char*, auto&) {}); };
