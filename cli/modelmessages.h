#pragma once

#include <string>

// bwl speaks English; the model's messages are written in Chinese for the window program.
// These turn a model message into one English phrase that quotes the model's own text, so
// that it can still be matched with what the window program shows.
namespace ModelMessages {

std::string forReading(const std::string &text);
std::string forSaving(const std::string &text);

} // namespace ModelMessages
