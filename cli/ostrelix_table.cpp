// ostrelix-table: the set-point table of a vessel on the command line, for people
// who prepare tables for many vessels.
//
//   ostrelix-table SHAPE TEXT1 TEXT2 TEXT3 TEXT4
//   ostrelix-table --batch   (cases from standard input: SHAPE<TAB>TEXT1<TAB>...<TAB>TEXT4)
//
// The texts are what the technician would type into the four boxes of the window.
#include <charconv>
#include <clocale>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "base/error.h"
#include "calc/catalogue.h"
#include "calc/computation.h"
#include "calc/text.h"

namespace {

constexpr int kUsageExit = 64;

// "SHAPE is 1 to 11", from the catalogue.
const std::string kShapeRange = "1 to " + std::to_string(calc::kShapeCount);

const std::string kUsage =
    "usage: ostrelix-table SHAPE TEXT1 TEXT2 TEXT3 TEXT4\n"
    "       ostrelix-table --batch < cases   (SHAPE<TAB>TEXT1<TAB>TEXT2<TAB>TEXT3<TAB>TEXT4 per "
    "line)\n"
    "SHAPE is " +
    kShapeRange + ".\n";

// The stored single-precision value in the shortest decimal form that reads back
// to the same float.
std::string Shortest(float v) { return calc::ShortestText(v); }

// A shape number: decimal digits only, 1 to kShapeCount.
std::optional<int> ParseShape(std::string_view text) {
    int n = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), n);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !calc::IsShape(n)) {
        return std::nullopt;
    }
    return n;
}

enum class Kind { Ok, Fault, Error };

struct Result {
    Kind kind;
    std::string message;  // the error text for Kind::Error
    calc::TableResult table;
};

Result Compute(int shape, const std::array<std::string_view, 4>& texts, std::string_view sep) {
    calc::Computation c = calc::Compute(shape, texts, sep);
    if (auto* table = std::get_if<calc::TableResult>(&c)) return {Kind::Ok, {}, std::move(*table)};
    if (std::holds_alternative<calc::Fault>(c)) return {Kind::Fault, "Invalid Setting", {}};
    return {Kind::Error, std::get<calc::ConversionError>(c).text, {}};
}

std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    return fields;
}

int RunBatch(std::string_view sep) {
    std::string line;
    while (std::getline(std::cin, line)) {
        std::string_view view(line);
        if (!view.empty() && view.back() == '\r') view.remove_suffix(1);
        const auto fields = SplitTabs(view);
        if (fields.size() != 5) {
            std::cout << "ERROR\texpected 5 fields separated by tabs, found " << fields.size()
                      << '\n';
            continue;
        }
        const auto shape = ParseShape(fields[0]);
        if (!shape) {
            std::cout << "ERROR\tshape must be " << kShapeRange << '\n';
            continue;
        }
        const Result r = Compute(*shape, {fields[1], fields[2], fields[3], fields[4]}, sep);
        switch (r.kind) {
            case Kind::Ok:
                std::cout << "OK\t" << r.table.volumeText << '\t' << Shortest(r.table.volume);
                for (int i = 1; i <= calc::kSteps; ++i) {
                    std::cout << '\t' << Shortest(r.table.percent[i]);
                }
                std::cout << '\n';
                break;
            case Kind::Fault:
                std::cout << "FAULT\t" << r.message << '\n';
                break;
            case Kind::Error:
                std::cout << "ERROR\t" << r.message << '\n';
                break;
        }
    }
    std::cout.flush();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Numbers are typed with the decimal separator of the user's locale.
    std::setlocale(LC_NUMERIC, "");
    const std::string sep = std::localeconv()->decimal_point;
    std::setlocale(LC_NUMERIC, "C");

    if (argc == 2 && std::string_view(argv[1]) == "--batch") return RunBatch(sep);
    const auto shape = argc == 6 ? ParseShape(argv[1]) : std::nullopt;
    if (!shape) {
        std::cerr << kUsage;
        return kUsageExit;
    }
    const Result r = Compute(*shape, {argv[2], argv[3], argv[4], argv[5]}, sep);
    if (r.kind != Kind::Ok) {
        std::cerr << r.message << '\n';
        return r.kind == Kind::Fault ? 2 : 1;
    }
    std::cout << r.table.volumeText << '\t' << Shortest(r.table.volume) << '\n';
    for (int i = 0; i <= calc::kSteps; ++i) {
        std::cout << calc::StepLabel(i) << '\t' << Shortest(r.table.percent[i]) << '\n';
    }
    return 0;
}
