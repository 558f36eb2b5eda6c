// Prints how long an XMP packet takes to parse: packets of an editor's usual content at growing
// sizes (the time per byte should stay flat), and hostile packets that aim at the parser's
// budgets or at quadratic work (each should end fast and small).
// Usage: xmp_parse_bench [--runs N]
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "reader/xmp/xmp_parser.h"
#include "tests/reader/xmp_fixtures.h"

namespace {

using ivel::fixtures::Repeated;
using ivel::fixtures::XmpPacket;
using Clock = std::chrono::steady_clock;

const char* const kNamespaces =
    R"( xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#" xmlns:dc="http://purl.org/dc/elements/1.1/")"
    R"( xmlns:xmp="http://ns.adobe.com/xap/1.0/" xmlns:photoshop="http://ns.adobe.com/photoshop/1.0/")"
    R"( xmlns:xmpMM="http://ns.adobe.com/xap/1.0/mm/" xmlns:stEvt="http://ns.adobe.com/xap/1.0/sType/ResourceEvent#")"
    R"( xmlns:Iptc4xmpCore="http://iptc.org/std/Iptc4xmpCore/1.0/xmlns/" xmlns:a="urn:a")";

// The 2,048 blanks are the padding editors leave for rewriting a packet in place; they count in
// the printed size.
std::string Wrapped(const std::string& descriptions) {
    return R"(<?xpacket begin="" id="W5M0MpCehiHzreSzNTczkc9d"?><x:xmpmeta xmlns:x="adobe:ns:meta/"><rdf:RDF)" +
           std::string(kNamespaces) + ">" + descriptions + "</rdf:RDF></x:xmpmeta>" + std::string(2048, ' ') +
           R"(<?xpacket end="w"?>)";
}

// One description of what an editor writes: attributes, a language alternative, keywords, an
// edit history of structures, a contact structure and a caption.
std::string EditorDescription(int n) {
    const std::string k = std::to_string(n);
    std::string d = R"(<rdf:Description rdf:about="" xmp:Rating="4" xmp:CreatorTool="Editor 12.0" )"
                    R"(xmp:ModifyDate="2024-05-01T10:00:00+02:00" photoshop:City="Lund" photoshop:Country="Sweden">)";
    d += R"(<dc:title><rdf:Alt><rdf:li xml:lang="sv">Hamn )" + k + R"(</rdf:li><rdf:li xml:lang="x-default">Harbour )" +
         k + "</rdf:li></rdf:Alt></dc:title><dc:subject><rdf:Bag>";
    for (const char* word : {"boats", "harbour", "dusk", "quay", "lantern", "gulls"})
        d += std::string("<rdf:li>") + word + "</rdf:li>";
    d += "</rdf:Bag></dc:subject><xmpMM:History><rdf:Seq>";
    for (int i = 0; i < 3; ++i) {
        d += R"(<rdf:li stEvt:action="saved" stEvt:instanceID="xmp.iid:0123456789ABCDEF0123456789ABCDEF" )"
             R"(stEvt:when="2024-05-01T10:00:00+02:00" stEvt:softwareAgent="Editor 12.0" stEvt:changed="/"/>)";
    }
    d += R"(</rdf:Seq></xmpMM:History><Iptc4xmpCore:CreatorContactInfo rdf:parseType="Resource">)"
         "<Iptc4xmpCore:CiEmailWork>studio@example.org</Iptc4xmpCore:CiEmailWork>"
         "<Iptc4xmpCore:CiAdrCity>Lund</Iptc4xmpCore:CiAdrCity></Iptc4xmpCore:CreatorContactInfo>"
         R"(<dc:description><rdf:Alt><rdf:li xml:lang="x-default">)";
    d += "Boats at the quay of the old harbour as the lanterns are lit; gulls over the water &amp; a calm sea.";
    return d + "</rdf:li></rdf:Alt></dc:description></rdf:Description>\n";
}

// Adds whole descriptions while the text is more than 2,500 bytes short of the target, so the
// packet comes out near the size asked for, not exactly at it: for 65,536 it stops once the
// descriptions reach 63,036 bytes, and the wrapper comes on top. The test adds to the left side
// because bytes - 2500 would wrap around for a smaller target.
std::string EditorPacket(size_t bytes) {
    std::string descriptions;
    for (int n = 0; descriptions.size() + 2500 < bytes; ++n) descriptions += EditorDescription(n);
    return Wrapped(descriptions);
}

std::string ManyAttributes(size_t count) {
    std::string attributes;
    // Numbered names keep the attributes distinct, since XML forbids the same attribute twice on
    // one element.
    for (size_t i = 0; i < count; ++i) attributes += " a:p" + std::to_string(i) + "=\"v\"";
    return XmpPacket("", attributes);
}

// Structures 92 deep, each named with a kilobyte, holding many leaves: keys of 95 KB each.
std::string LongDeepKeys() {
    // Each name is 1,026 bytes, so the 92 levels above a leaf come to 94,392 bytes of names.
    // Spelling out that path for each of the 10,000 leaves would take over 900 MB, from a packet
    // body of about 370 KB.
    const std::string name = "a:" + std::string(1024, 'n');
    return XmpPacket(Repeated("<" + name + " rdf:parseType=\"Resource\">", 92) + Repeated("<a:leaf>v</a:leaf>", 10000) +
                     Repeated("</" + name + ">", 92));
}

// A high-water mark for the whole process, in kilobytes on Linux. It does not fall when memory is
// freed, so it also covers building the packets and cannot be put down to one measurement.
long PeakRssKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Needs at least one run, because the mean divides by runs; main clamps the counts it works out to
// 1 or more.
void Measure(const char* what, const std::string& packet, int runs) {
    double best = 1e30;
    double total = 0;
    ivel::TXmpList list;
    for (int i = 0; i < runs; ++i) {
        // Emptied before the clock starts, so freeing the last run's entries is not timed.
        list = ivel::TXmpList{};
        const auto start = Clock::now();
        ivel::ParseXmpPacket(packet, "XMP packet", list);
        const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        best = std::min(best, us);
        total += us;
    }
    const double mean = total / runs;
    // Bytes per microsecond equal millions of bytes per second: 1,000,000 bytes in a mean of 2,000
    // us print as 500.0. The leaves and the first reason come from the last run.
    std::printf("%-34s %10zu %11.1f %11.1f %9.1f %8zu  %s\n", what, packet.size(), mean, best,
                static_cast<double>(packet.size()) / mean, list.Entries.size(),
                list.Reasons.empty() ? "" : list.Reasons.front().c_str());
}

}  // namespace

int main(int argc, char* argv[]) {
    int runs = 200;
    for (int i = 1; i < argc; ++i) {
        // atoi gives 0 for text that is not a number, which becomes one run. A --runs with no
        // value after it is ignored.
        if (std::string(argv[i]) == "--runs" && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
    }
    std::printf("%-34s %10s %11s %11s %9s %8s  %s\n", "packet", "bytes", "mean us", "best us", "MB/s", "leaves",
                "reason");
    // Larger packets get fewer runs, which holds down the bytes parsed per row: with 200 runs the
    // three sizes get 200, 12 and 1. The outer max is needed because the division can reach 0.
    for (const size_t size : {size_t{64} << 10, size_t{1} << 20, size_t{8} << 20})
        Measure(("editor packet " + std::to_string(size >> 10) + " KB").c_str(), EditorPacket(size),
                std::max(1, runs * 64 / static_cast<int>(size >> 10)));
    const int fewRuns = std::max(1, runs / 20);
    Measure("billion laughs", ivel::fixtures::BillionLaughs(), runs);
    // The elements are opened and never closed, so the nesting only grows until the input ends.
    Measure("6,000 elements deep", XmpPacket(Repeated("<a:n>", 6000)), runs);
    Measure("100,001 properties", XmpPacket(Repeated("<a:p>v</a:p>", 100001)), fewRuns);
    Measure("100,000 attributes on one element", ManyAttributes(100000), fewRuns);
    Measure("a value of 1,000,000 references", XmpPacket("<a:p>" + Repeated("&amp;", 1000000) + "</a:p>"), fewRuns);
    Measure("keys of 95 KB", LongDeepKeys(), fewRuns);
    std::printf("peak resident memory: %ld KB\n", PeakRssKilobytes());
    return 0;
}
