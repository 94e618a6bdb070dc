#pragma once

#include <functional>
#include <string>

namespace Platform::Engine {

class Engine;

// The system clipboard of the game. One per engine, attached on first use.
// It keeps the last text put on it, so headless runs and tests can read it;
// the desktop back end installs a sink that also hands it to the window
// system.
class Clipboard final {
public:
    using Sink = std::function<void(const std::string& text)>;

    static Clipboard& Of(Engine& engine);
    // Of the current engine; InvalidOperationException when there is none.
    static Clipboard& Current();

    void SetText(std::string text);
    const std::string& Text() const { return text; }
    // How many times text was put on the clipboard.
    int WriteCount() const { return writeCount; }

    void SetSystemSink(Sink value) { sink = std::move(value); }

private:
    std::string text;
    int writeCount = 0;
    Sink sink;
};

}  // namespace Platform::Engine
