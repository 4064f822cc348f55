// One annealing iteration on the large sample schools, at the start, middle and end temperatures of
// a pass: on anadolu-buyuk in the clean second phase where a run spends most of its time, on
// mtal-buyuk in the first phase, which it hardly leaves. The run before the loop is driven by a
// counting clock, so every build measures from the same state.
//
// CPU ns per iteration, the engine before its speed work (abd5627) and after, both built with this
// file and run interleaved in one session on a shared 8-core machine, best of five:
//   anadolu_buyuk/300  177 -> 118 (1.50x)    mtal_buyuk/800  351 -> 197 (1.78x)
//   anadolu_buyuk/30   178 -> 121 (1.47x)    mtal_buyuk/100  326 -> 139 (2.34x)
//   anadolu_buyuk/5    179 -> 113 (1.58x)    mtal_buyuk/5    343 -> 183 (1.87x)
// Whole 5 s runs of motor_bench, seed 1, iterations per second: anadolu-buyuk 4.77 M -> 7.65 M
// (1.61x), mtal-buyuk 4.64 M -> 7.86 M (1.69x).
//
// Scores kept per day, with most moves' preference change told before they are performed
// (0ff9410 -> after), as instructions per iteration under callgrind, of whole runs under a
// counting clock (budget 800 ms, 25 ms a read, seed 1; both builds give the same placements):
//   anadolu-buyuk 1349 -> 1321 (1.02x)   mtal-buyuk 1635 -> 1584 (1.03x)
//   Econ-Tim-ver8 2590 -> 1930 (1.34x)   KPS (7 x 9) 4709 -> 2724 (1.73x)   PBS (7 x 9) 4668 -> 4343 (1.07x)
// The schools with many classes per lesson and with long weeks had spent most of an iteration
// performing, rescoring over every day and undoing moves that were then rejected.
//
// Slot records of each class's blocks for the window move, only the rows a move meets twice tried
// on the counts, the lower bound summed while gathering, and the gatherings and tests without
// branches (0ff9410 -> after; the same placements). Instructions per iteration under callgrind, as
// above, and conditional branches mispredicted per iteration (callgrind --branch-sim, budget 400 ms):
//   anadolu-buyuk 1356 -> 1154 (1.18x), 6.6 -> 4.5    mtal-buyuk 1643 -> 1469 (1.12x), 14.1 -> 11.7
//   Econ-Tim-ver8 2620 -> 2091 (1.25x), 23.7 -> 15.7  KPS 4713 -> 2385 (1.98x), 18.3 -> 8.3
// Nearly every move is rejected on its hard count, so an iteration is short, and its time goes as
// much to mispredicted branches as to instructions. dagitim_bench --okul, 3 s, seed 1, ten runs of
// each build interleaved on a shared 8-core machine under a load of 12 to 18, iterations per CPU
// second, best and median (runs of one build differed by up to 70 %, so these are rough):
//   anadolu-buyuk 8.26 M -> 8.89 M (1.08x), median 5.66 M -> 6.31 M (1.11x)
//   mtal-buyuk    7.71 M -> 8.61 M (1.12x), median 5.70 M -> 5.91 M (1.04x)
//   Econ-Tim-ver8 3.04 M -> 3.51 M (1.15x), median 2.69 M -> 2.67 M (0.99x); peak 14.7 -> 14.8 MB
//   KPS           2.62 M -> 4.65 M (1.78x), median 2.25 M -> 3.54 M (1.58x)
//
// A move's lower bound summed only when its hard count rises, a window move of a block of several
// classes finding the blocks in the target window from the classes' hour masks and slot records
// rather than scanning each class's list, and its day move reading the lists' own starts and days.
// Instructions per iteration under callgrind as above (budget 800 ms, the same placements),
// 0ff9410 -> 4195135 -> now, and conditional branches mispredicted per iteration (budget 400 ms),
// 0ff9410 -> now:
//   anadolu-buyuk 1356 -> 1329 -> 1124 (1.21x), 6.6 -> 4.8
//   mtal-buyuk    1643 -> 1593 -> 1447 (1.14x), 14.1 -> 11.9
//   Econ-Tim-ver8 2620 -> 1961 -> 1811 (1.45x; 1.08x over 4195135), 23.7 -> 14.5
//   KPS           4713 -> 2727 -> 2024 (2.33x), 18.3 -> 7.4
// Econ-Tim-ver8's blocks of several classes, one hour each, had had every class's list scanned
// for the one hour a window move takes.
//
// The block choice's nine draws made ahead, with integer scaling, and told apart at once from a
// sixteen-byte record per block, only the blocks near a violation having their rows looked at; the
// allowed starts one bit a slot; a block one cache line; no exp for a far-out rejection. The same
// placements. Instructions per iteration under callgrind (budget 800 ms, as above), 0ff9410 ->
// before -> now, conditional branches mispredicted per iteration (budget 400 ms) and first-level
// data read misses per iteration (callgrind's cache model, 48 KiB, budget 300 ms), 0ff9410 -> now:
//   anadolu-buyuk 1356 -> 1124 -> 1129, 6.6 -> 4.6, 9.2 -> 8.0
//   mtal-buyuk    1643 -> 1447 -> 1468, 14.1 -> 9.5, 7.9 -> 7.7
//   Econ-Tim-ver8 2620 -> 1811 -> 1933, 23.7 -> 11.3
//   KPS           4713 -> 2024 -> 2031, 18.3 -> 7.4
// Where most blocks lie near a violation (Econ-Tim-ver8) drawing ahead costs more instructions than
// it saves, and far fewer mispredicted branches; an iteration's time goes to those and to its
// dependent loads of random blocks' data, not to its instructions. dagitim_bench --okul, 3 s, seed 1,
// five runs of each build interleaved on the shared 8-core machine under a load of 11 to 15,
// iterations per CPU second, best and median (rough, as above):
//   anadolu-buyuk 7.26 M -> 6.90 M (0.95x), median 5.97 M -> 6.47 M (1.08x); eight more runs under a
//                 load of 20 to 23: 6.47 M -> 8.61 M (1.33x), median 5.27 M -> 6.07 M (1.15x)
//   mtal-buyuk    7.56 M -> 9.76 M (1.29x), median 7.19 M -> 9.48 M (1.32x)
//   Econ-Tim-ver8 3.03 M -> 4.65 M (1.53x), median 2.99 M -> 4.50 M (1.50x); peak 14.4 -> 14.7 MB
//   KPS           2.65 M -> 6.09 M (2.29x), median 1.99 M -> 4.37 M (2.20x)
// The same whole runs under the counting clock (the harness of the figures above, 3.2 s of counted
// time, so the same iterations for both builds), CPU seconds, best and median of nine interleaved
// under a load of 16 to 22:
//   anadolu-buyuk 2.98 -> 2.21 (1.35x), median 3.45 -> 2.81 (1.23x)
//   mtal-buyuk    2.58 -> 1.94 (1.33x), median 3.24 -> 2.56 (1.27x)
//
// The moves of one class's blocks testing each entry's allowed starts from a copy in the class's
// list instead of through its block, and their day move finding the two days' entries from a
// per-day record of the class's list instead of scanning it. The same placements. Instructions
// per iteration under callgrind (budget 800 ms, as above), before -> now:
//   anadolu-buyuk 1129 -> 1077   mtal-buyuk 1468 -> 1429   Econ-Tim-ver8 1933 -> 1920   KPS 2031 -> 1931
// Whole runs under the counting clock (3.2 s counted), CPU seconds, 0ff9410 -> before -> now, best
// and median of nine interleaved under a load of 9 to 11:
//   anadolu-buyuk 2.07 -> 1.68 -> 1.63 (1.27x), median 2.22 -> 2.10 -> 1.78 (1.25x)
//   mtal-buyuk    1.96 -> 1.58 -> 1.52 (1.29x), median 2.13 -> 2.37 -> 1.81 (1.18x)
// dagitim_bench --okul, 3 s, seed 1, five runs of each build interleaved under a load of 4 to 9,
// iterations per CPU second, 0ff9410 -> before -> now, best and median:
//   anadolu-buyuk 8.22 M -> 10.57 M -> 10.96 M (1.33x), median 6.32 M -> 9.38 M -> 10.32 M (1.63x)
//   mtal-buyuk    8.15 M -> 10.67 M -> 10.90 M (1.34x), median 6.64 M -> 9.01 M -> 8.30 M (1.25x)
// Econ-Tim-ver8's peak memory, two runs each, 14.4 and 14.5 MB -> 14.5 MB.
//
// A move's lesson days told before its teachers and classes are gathered, so that a move repeating
// a lesson on a day gathers nothing; the block choice reading a drawn block's start and lesson-day
// count from its own record; the window and day moves of one class's blocks testing and adding each
// block as the slot or day records name it, the window's blocks in hour order (no outcome depends
// on the order of a move's blocks); the move's lists with room for every block, emptied by their
// count and written through plain pointers; a teacher, class or room group marked met and met twice
// in one word, from two stamps a use. The same placements. Instructions per iteration under
// callgrind (budget 800 ms, as above), 0ff9410 -> before -> now, and conditional branches
// mispredicted per iteration (budget 400 ms), 0ff9410 -> before -> now:
//   anadolu-buyuk 1356 -> 1077 -> 992 (1.37x; 1.09x over before), 6.7 -> 4.7 -> 3.6
//   mtal-buyuk    1643 -> 1429 -> 1340 (1.23x; 1.07x),             14.2 -> 9.6 -> 8.0
//   Econ-Tim-ver8 2620 -> 1920 -> 1846 (1.42x; 1.04x),             23.7 -> 11.8 -> 11.2
//   KPS           4713 -> 1931 -> 1704 (2.77x; 1.13x),             18.5 -> 7.7 -> 6.3
// Whole runs under the counting clock (3.2 s counted), CPU seconds of the search alone, 0ff9410 ->
// before -> now, best and median of nine interleaved under a load of 1:
//   anadolu-buyuk 2.14 -> 1.66 -> 1.56 (1.38x), median 2.20 -> 2.10 -> 1.60 (1.38x)
//   mtal-buyuk    1.99 -> 1.58 -> 1.50 (1.33x), median 2.07 -> 1.62 -> 1.52 (1.36x)
// dagitim_bench --okul, 3 s, seed 1, iterations per CPU second, 0ff9410 -> before -> now, best and
// median, two sessions of six runs of each build interleaved under a load of 1 to 2 (runs of one
// build still fall into two groups some 25 % apart):
//   anadolu-buyuk 8.56 M -> 11.05 M -> 11.56 M (1.35x), median 7.02 M -> 9.51 M -> 9.88 M (1.41x);
//                 7.97 M -> 10.41 M -> 11.16 M (1.40x), median 6.09 M -> 7.98 M -> 8.24 M (1.35x)
//   mtal-buyuk    8.80 M -> 10.99 M -> 11.64 M (1.32x), median 8.16 M -> 10.61 M -> 11.31 M (1.39x);
//                 7.54 M -> 10.24 M -> 10.93 M (1.45x), median 5.67 M -> 7.40 M -> 8.59 M (1.51x)
// and five runs each under a load of 2 to 5:
//   Econ-Tim-ver8 3.22 M -> 4.75 M -> 5.09 M (1.58x), median 3.14 M -> 4.64 M -> 4.72 M (1.51x);
//                 peak 14.2 to 14.6 MB -> 14.4 to 14.6 MB -> 14.3 to 14.5 MB
//   KPS           2.83 M -> 6.71 M -> 7.38 M (2.61x), median 2.54 M -> 6.52 M -> 5.75 M (2.26x)
// On this machine (AMD EPYC) callgrind's branch model overstates the mispredicts: summing the lower
// bound while gathering cut them by a tenth there and added 1 % of instructions, and the runs took
// as long. Also tried and dropped: blocks longer than four hours tried and read four hours a word
// (more instructions over all), and the lesson-day count and the gathering inlined into the check.
// What is left: in mtal-buyuk, which hardly leaves the first phase, a third of an iteration is the
// block choice, mostly its nine draws and the full look at the drawn blocks whose slots hold any
// excess, which there are most.
//
// Blocks of five to eight hours reading and trying their rows as two words of four counters, out of
// line with the paths for rooms without a usable capacity, where they had taken loops over their
// hours inlined into every caller; the rows keep seven spare counters. The same placements.
// Instructions per iteration under callgrind (budget 800 ms, as above), 0ff9410 -> before -> now:
//   anadolu-buyuk 1356 -> 992 -> 993      mtal-buyuk 1643 -> 1340 -> 1311 (1.25x; 1.02x over before)
//   Econ-Tim-ver8 2620 -> 1847 -> 1821    KPS        4713 -> 1704 -> 1706
// Inlined, the two-word paths cost anadolu-buyuk, which has no such block, 2 % more instructions.
// Whole runs of mtal-buyuk under the counting clock (3.2 s counted), CPU seconds, before -> now,
// twelve interleaved, which fell into two groups some 40 % apart: best 1.48 -> 1.45 (1.02x), the
// medians of the groups 1.51 -> 1.49 and 2.20 -> 2.08. dagitim_bench --okul, 3 s, seed 1,
// iterations per CPU second, 0ff9410 -> now, twelve runs of each build interleaved in two sessions
// under a load of 1 to 3 (in a third, of eight runs with the build before beside them, mtal-buyuk's
// best were 7.97 M -> 10.93 M before -> 11.28 M now):
//   anadolu-buyuk 8.16 M -> 11.48 M (1.41x), median 7.91 M -> 11.14 M (1.41x)
//   mtal-buyuk    8.16 M -> 11.28 M (1.38x), median 7.75 M -> 10.91 M (1.41x)
// and four runs each:
//   Econ-Tim-ver8 3.16 M -> 5.04 M (1.59x), median 2.81 M -> 4.92 M (1.75x)
//   KPS           2.88 M -> 7.45 M (2.59x), median 2.78 M -> 7.21 M (2.60x)
// Counted, not built: in mtal-buyuk 87 % of the block choices find no block in a violation among
// their first eight draws, so drawing fewer ahead saves nothing; and of the full looks at blocks
// without a room group only one in a thousand is at slots whose excess lies in room rows alone, so
// keeping the room rows' excess apart would spare almost none. What is left there is still the
// block choice: a record per block of whether it is itself in a violation, kept up to date as moves
// are performed (a few in a hundred iterations), would replace its row looks.
//
// The rooms by name scored in the search where kinds share room names (a bounded assignment of each
// day a move touches, scored once per told move), behind a flag that picks, once per pass, a build
// of the step without that test for the other schools. Those take the same steps; instructions of
// the whole same-placements run (counting clock, 400 ms, seed 1) under callgrind, before -> now:
//   anadolu-kucuk 0.9995x  anadolu-buyuk 0.9995x  anadolu-9saat 0.9995x  fen-lisesi 0.9998x
//   mtal-buyuk    1.0002x  mtal-kucuk    0.9987x  mtal-9saat    0.9994x  cok-programli 1.0001x
// With the flag tested inside the step instead, they had cost 0.5 to 0.8 % more. motor_bench, 4 s,
// seed 1, three runs of both builds side by side under a load of 4 to 8, iterations per second,
// median, before -> now: anadolu-buyuk 11.27 M -> 11.04 M, mtal-buyuk 11.42 M -> 11.29 M,
// fen-lisesi 11.11 M -> 11.31 M, cok-programli 11.98 M -> 11.98 M (runs of one build differed by
// up to 20 %). Schools with shared names pay for the assignments: a sample school with one kind
// naming another's first room runs some 0.75x the iterations, a school of a few lessons 0.2 to 0.4x.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>

#include "motor_cozucu.h"
#include "tevrine_motor/senaryolar.h"

using namespace tevrine_motor;

namespace {

const OkulVerisi& okul(const std::string& kimlik) {
    static std::map<std::string, OkulVerisi> okullar;
    auto it = okullar.find(kimlik);
    if (it == okullar.end())
        for (const OkulProfili& p : ornekProfiller())
            if (p.kimlik == kimlik) it = okullar.emplace(kimlik, okulUret(p)).first;
    return it->second;
}

void tavlamaAdimi(benchmark::State& state, const std::string& kimlik) {
    std::int64_t simdi = 0;
    CozumKancalari kancalar;
    kancalar.saat = [&simdi] { return simdi += 25; };
    Cozucu z(okul(kimlik), 1, kancalar);
    z.ilkYerlesim();
    z.tercihleriHesapla();
    z.enIyiyiKaydet();
    z.ara(400);
    const double sicaklik = state.range(0) / 100.0;
    for (auto _ : state) benchmark::DoNotOptimize(z.tavlamaAdimi(sicaklik));
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(kimlik + (z.evre == 2 ? " evre 2" : " evre 1"));
}

}  // namespace

BENCHMARK_CAPTURE(tavlamaAdimi, anadolu_buyuk, std::string("anadolu-buyuk"))
    ->Arg(300)
    ->Arg(30)
    ->Arg(5)
    ->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(tavlamaAdimi, mtal_buyuk, std::string("mtal-buyuk"))
    ->Arg(800)
    ->Arg(100)
    ->Arg(5)
    ->Unit(benchmark::kNanosecond);
BENCHMARK_MAIN();
