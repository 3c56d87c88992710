// A small JSON writer: enough for casetool's fixed shapes, with stable formatting.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace casetool {

class Json {
  public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void key(const std::string& k);
    void string(const std::string& s); // bytes as Latin-1; NUL and controls as \u00XX
    void number(double d);             // shortest text that reads back to the same double
    void single(float f);              // shortest text that reads back to the same Single
    void integer(long long n);
    void raw(const std::string& text);
    std::string str() const { return out_ + "\n"; }

  private:
    void sep();
    void quoted(const std::string& s);
    std::string out_;
    std::vector<bool> first_;
    bool afterKey_ = false;
};

} // namespace casetool
