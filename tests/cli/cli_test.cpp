// SPDX-License-Identifier: GPL-3.0-or-later
// The ostrelix-table companion: its output, its exit codes and its batch mode.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "calc/catalogue.h"
#include "split.h"

namespace {

struct Outcome {
    int exitCode;
    std::string out, err;
};

std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the companion with the given arguments (already quoted for the shell) and,
// if given, standard input.
Outcome Table(const std::string& args, const std::string& input = "") {
    const auto dir =
        std::filesystem::temp_directory_path() / ("ostrelix-cli-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "in", std::ios::binary) << input;
    const std::string cmd = std::string("LC_ALL=C ") + OSTRELIX_TABLE + " " + args + " <" +
                            (dir / "in").string() + " >" + (dir / "out").string() + " 2>" +
                            (dir / "err").string();
    const int status = std::system(cmd.c_str());
    Outcome r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(dir / "out"), Slurp(dir / "err")};
    std::filesystem::remove_all(dir);
    return r;
}

TEST(Companion, PrintsTheVolumeAndTheTwentyOnePoints) {
    const Outcome r = Table("3 2 1.5 3 1");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              "Volume=010.50\t10.5\n"
              "0\t0\n"
              "LP[01]=\t2.857143\nLP[02]=\t5.714286\nLP[03]=\t8.571429\nLP[04]=\t11.428572\n"
              "LP[05]=\t14.285714\nLP[06]=\t20.000002\nLP[07]=\t25.714285\nLP[08]=\t31.428572\n"
              "LP[09]=\t37.142857\nLP[10]=\t42.857143\nLP[11]=\t48.57143\nLP[12]=\t54.285717\n"
              "LP[13]=\t59.999996\nLP[14]=\t65.71429\nLP[15]=\t71.42857\nLP[16]=\t77.14286\n"
              "LP[17]=\t82.85715\nLP[18]=\t88.57143\nLP[19]=\t94.28571\nLP[20]=\t100\n");
    // Every shape answers; shape 9's full level stays at 99.981125.
    const Outcome nine = Table("9 10 2 0 0");
    EXPECT_EQ(nine.exitCode, 0);
    EXPECT_NE(nine.out.find("Volume=031.42\t31.41593\n"), std::string::npos);
    EXPECT_NE(nine.out.find("LP[20]=\t99.981125\n"), std::string::npos);
}

// The default output, byte for byte as the companion has always written it.
TEST(Companion, DefaultOutputStaysByteForByte) {
    const struct {
        const char* args;
        const char* bytes;
    } pins[] = {
        {"11 10 2 0 0",
         "Volume=035.60\t35.60472\n0\t0\nLP[01]=\t1.7322876\nLP[02]=\t4.91812\nLP[03]=\t9.009917\n"
         "LP[04]=\t13.781421\nLP[05]=\t19.08278\nLP[06]=\t24.798191\nLP[07]=\t30.83024\n"
         "LP[08]=\t37.092445\nLP[09]=\t43.504932\nLP[10]=\t49.991673\nLP[11]=\t56.478413\n"
         "LP[12]=\t62.8909\nLP[13]=\t69.1531\nLP[14]=\t75.18515\nLP[15]=\t80.900566\n"
         "LP[16]=\t86.20193\nLP[17]=\t90.97343\nLP[18]=\t95.06522\nLP[19]=\t98.25105\n"
         "LP[20]=\t99.983345\n"},
        // No diameter: only the dish holds anything.
        {"7 0 5 1 0",
         "Volume=000.52\t0.52359885\n0\t0\nLP[01]=\t2.7000003\nLP[02]=\t21.600002\n"
         "LP[03]=\t72.899994\nLP[04]=\t100\nLP[05]=\t100\nLP[06]=\t100\nLP[07]=\t100\n"
         "LP[08]=\t100\nLP[09]=\t100\nLP[10]=\t100\nLP[11]=\t100\nLP[12]=\t100\nLP[13]=\t100\n"
         "LP[14]=\t100\nLP[15]=\t100\nLP[16]=\t100\nLP[17]=\t100\nLP[18]=\t100\nLP[19]=\t100\n"
         "LP[20]=\t100\n"},
        // Step 17 of H = 0.3 lies at 0.25500003.
        {"1 1 1 0.3 0",
         "Volume=0.30\t0.3\n0\t0\nLP[01]=\t5\nLP[02]=\t10\nLP[03]=\t15\nLP[04]=\t20\n"
         "LP[05]=\t25\nLP[06]=\t30\nLP[07]=\t35\nLP[08]=\t40\nLP[09]=\t45\nLP[10]=\t50\n"
         "LP[11]=\t55\nLP[12]=\t60\nLP[13]=\t65\nLP[14]=\t70\nLP[15]=\t75\nLP[16]=\t80\n"
         "LP[17]=\t85.00001\nLP[18]=\t90\nLP[19]=\t95.00001\nLP[20]=\t100\n"},
        // A negative diameter runs the curve backwards.
        {"9 10 -2 0 0",
         "Volume=031.42\t31.41593\n0\t0\nLP[01]=\t98.11453\nLP[02]=\t94.78059\n"
         "LP[03]=\t90.57989\nLP[04]=\t85.74885\nLP[05]=\t80.43731\nLP[06]=\t74.75651\n"
         "LP[07]=\t68.79685\nLP[08]=\t62.636353\nLP[09]=\t56.345535\nLP[10]=\t49.990562\n"
         "LP[11]=\t43.63559\nLP[12]=\t37.344772\nLP[13]=\t31.184278\nLP[14]=\t25.224617\n"
         "LP[15]=\t19.54382\nLP[16]=\t14.232277\nLP[17]=\t9.401238\nLP[18]=\t5.200537\n"
         "LP[19]=\t1.866594\nLP[20]=\t0\n"},
    };
    for (const auto& pin : pins) {
        const Outcome r = Table(pin.args);
        EXPECT_EQ(r.exitCode, 0) << pin.args;
        EXPECT_EQ(r.out, pin.bytes) << pin.args;
        EXPECT_EQ(Table(std::string("--format=text ") + pin.args).out, pin.bytes) << pin.args;
    }
}

TEST(Companion, ErrorsFaultsAndUsage) {
    const struct {
        const char* args;
        int exitCode;
        const char* err;
    } cases[] = {
        {"1 '3 m' 1 1 0", 1, "'3 m' is not a valid floating point value\n"},
        {"1 1 1 1 ''", 1, "'' is not a valid floating point value\n"},
        {"1 1e39 1 1 0", 1, "Floating point overflow\n"},
        {"1 1 1 0 0", 2, "Invalid Setting\n"},
        {"11 10 0 0 0", 2, "Invalid Setting\n"},
        {"1 1 1 1 1e39", 2, "Invalid Setting\n"},
    };
    for (const auto& c : cases) {
        const Outcome r = Table(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args;
        EXPECT_EQ(r.err, c.err) << c.args;
        EXPECT_EQ(r.out, "") << c.args;
    }
    const std::string beyond = std::to_string(calc::kShapeCount + 1) + " 1 1 1 1";
    for (const std::string args : {"", "1 1 1 1", "1 1 1 1 1 1", "0 1 1 1 1", beyond.c_str(),
                                   "x 1 1 1 1", "' 1' 1 1 1 1", "--batch x"}) {
        const Outcome r = Table(args);
        EXPECT_EQ(r.exitCode, 64) << args;
        EXPECT_EQ(r.err.rfind("usage: ostrelix-table", 0), 0u) << args;
        EXPECT_NE(r.err.find("SHAPE is 1 to " + std::to_string(calc::kShapeCount) + ".\n"),
                  std::string::npos);
    }
}

TEST(Companion, LongNumberTextsKeepTheirExponent) {
    // 5 x 10^900000 in box 1: the overflow of box 1 to 3, exit 1.
    const std::string huge = "." + std::string(99999, '0') + "5e1000000";
    const Outcome r = Table("1 " + huge + " 1 1 0");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "Floating point overflow\n");
    EXPECT_EQ(r.out, "");
    const Outcome batch =
        Table("--batch", "1\t" + huge + "\t1\t1\t0\n" + "1\t1\t1\t1\t" + huge + "\n");
    EXPECT_EQ(batch.exitCode, 0);
    EXPECT_EQ(batch.out, "ERROR\tFloating point overflow\nFAULT\tInvalid Setting\n");
}

TEST(Companion, BatchAnswersEveryLineAndGoesOn) {
    const Outcome r = Table("--batch",
                            "1\t2.5\t1.2\t3\t0\n"
                            "1\t1\t1\t0\t0\n"
                            "2\t3 m\t4\t0\t0\n"
                            "5\t3\t5\n" +
                                std::to_string(calc::kShapeCount + 2) +
                                "\t1\t1\t1\t1\n"
                                "8\t 4 \t\t\t\r\n"
                                "8\t 4 \t0\t0\t0\r\n"
                                "\n");
    EXPECT_EQ(r.exitCode, 0);
    const std::string shapeRange = "1 to " + std::to_string(calc::kShapeCount);
    EXPECT_EQ(
        r.out,
        "OK\tVolume=9.00\t9\t5\t10\t15\t20\t25\t30\t35\t40\t45\t50\t55\t60\t65\t70\t75\t80\t85"
        "\t90\t95\t100\n"
        "FAULT\tInvalid Setting\n"
        "ERROR\t'3 m' is not a valid floating point value\n"
        "ERROR\texpected 5 fields separated by tabs, found 3\n"
        "ERROR\tshape must be " +
            shapeRange + "\n" +
            "ERROR\t'' is not a valid floating point value\n"
            // The sphere of diameter 4: LP[04] 10.400001, LP[10] 50, LP[12] 64.8, and
            // p(i) + p(20 - i) = 100.
            "OK\tVolume=033.51\t33.510326\t0.725\t2.8000002\t6.0750003\t10.400001\t15.625"
            "\t21.600002\t28.175\t35.2\t42.524998\t50\t57.475002\t64.8\t71.825\t78.4\t84.375"
            "\t89.6\t93.925\t97.2\t99.275\t100\n"
            "ERROR\texpected 5 fields separated by tabs, found 1\n");
}

// A line longer than the batch takes is answered as no case and the run goes on; the
// line is never held whole.
TEST(Companion, BatchAnswersAnOverlongLineAndGoesOn) {
    const std::string overlong(3 << 20, '7');
    const std::string input = "1\t1\t1\t1\t0\n" + overlong + "\n1\t2\t1\t1\t0\n";
    const Outcome text = Table("--batch", input);
    EXPECT_EQ(text.exitCode, 0);
    const std::vector<std::string> lines = testsupport::Split(text.out, "\n");
    ASSERT_EQ(lines.size(), 4u) << text.out.substr(0, 200);  // the last one empty
    EXPECT_EQ(lines[0].rfind("OK\tVolume=1.00", 0), 0u);
    EXPECT_EQ(lines[1], "ERROR\tthe line is longer than 1048576 bytes");
    EXPECT_EQ(lines[2].rfind("OK\tVolume=2.00", 0), 0u);
    const Outcome json = Table("--batch --format=json", input);
    EXPECT_EQ(json.exitCode, 0);
    EXPECT_NE(json.out.find("\n{\"error\":\"input\",\"message\":\"the line is longer than "
                            "1048576 bytes\"}\n"),
              std::string::npos);
}

// Input that is no text (a NUL byte, as /dev/zero gives without end) or cannot be read
// (a folder) ends the batch with 74 and the reason, in bounded memory.
TEST(Companion, BatchEndsOnInputThatIsNoTextOrCannotBeRead) {
    const struct {
        const char* input;
        const char* reason;
    } cases[] = {
        {"/dev/zero", "it holds a NUL byte, so it is no text"},
        {"/", "Is a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const auto dir =
            std::filesystem::temp_directory_path() / ("ostrelix-cli-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        const std::string cmd = std::string("timeout 60 ") + OSTRELIX_TABLE + " --batch <" +
                                c.input + " >" + (dir / "out").string() + " 2>" +
                                (dir / "err").string();
        const int status = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 74) << "124 means it did not end";
        EXPECT_EQ(Slurp(dir / "err"),
                  std::string("ostrelix-table: cannot read standard input: ") + c.reason + "\n");
        EXPECT_EQ(Slurp(dir / "out"), "");
        std::filesystem::remove_all(dir);
    }
    // Every companion this test ran stayed small (under the sanitizers too).
    rusage usage{};
    ASSERT_EQ(::getrusage(RUSAGE_CHILDREN, &usage), 0);
    EXPECT_LT(usage.ru_maxrss, 400 * 1024) << "kilobytes";
}

}  // namespace
