#include "tools/bench/benchmark.h"
#include "tools/bots/tunnel_bot.h"

namespace Tools {

// In the fourth level, which has the most walls, boosted and blurred for most of the time.
BENCHMARK(Tunnel, "logic.tunnel", "frame.tunnel") {
    Driver driver;
    const TunnelBot bot("ZV-01AB");
    driver.Play("include steps/connect.script\ninclude steps/start_tunnel.script");
    const auto isAtFourthLevel = [&] {
        bot.Act();
        return driver.Shows("Catch a whole star spiral*");
    };
    if (!driver.WaitFor(isAtFourthLevel, 240)) {
        throw Failure("the bot did not reach the fourth level");
    }
    driver.Wait(5);
    ReportFrames(driver, "tunnel", 10, [&] { bot.Act(); });
}

}  // namespace Tools
