#include "tools/bench/benchmark.h"
#include "tools/bots/shake_bot.h"

BENCHMARK(Shake, "logic.shake", "frame.shake") {
    Tools::Driver driver;
    driver.Play("include steps/connect.script\ninclude steps/open_games.script\ninclude steps/start_shake.script");
    Tools::ShakeBot bot;
    Tools::ReportFrames(driver, "shake", 30, [&] { bot.Act(); });
}
