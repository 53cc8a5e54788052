#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace krn::tool {

// An option that takes one value ("--row 3"): its name, what its value must be (for the
// message) and how the value is read into the command, false when the value is wrong.
template <typename Command> struct ValueOption {
    std::string_view name;
    std::string_view takes;
    bool (*read)(std::string_view value, Command& command);
};

// Takes args[i] as one of `options` with the value after it, moving `i` past the value. Nothing
// when args[i] is none of the options; else an empty text, or why the option cannot be taken
// ("run: --row takes a row number, not x"), `word` naming the command.
template <typename Command>
std::optional<std::string> takeValueOption(std::span<const ValueOption<Command>> options,
                                           std::span<const std::string> args, std::size_t& i,
                                           Command& command, std::string_view word) {
    for (const ValueOption<Command>& option : options) {
        if (args[i] != option.name)
            continue;
        const std::string prefix = std::string(word) + ": " + args[i];
        if (i + 1 >= args.size())
            return prefix + " needs a value";
        const std::string& value = args[++i];
        if (!option.read(value, command))
            return prefix + " takes " + std::string(option.takes) + ", not " + value;
        return std::string{};
    }
    return std::nullopt;
}

} // namespace krn::tool
