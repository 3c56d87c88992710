// A recording printer installed as the program's printer, a fresh page counter, scripted
// message boxes and an observable end of program.
#pragma once

#include "case/error.h"
#include "case/globals.h"
#include "case/messages.h"
#include "reports/page_manager.h"
#include "reports/printer.h"
#include "reports/recording_printer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class PrintFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        ard::ResetGlobals();
        ard::setProgramEnd(&ard::EndThrows());
        msgs = std::make_unique<ard::ScriptedMessages>();
        previous = ard::setPrinter(&printer);
    }
    void TearDown() override {
        ard::setPrinter(previous);
        msgs.reset();
        ard::setProgramEnd(nullptr);
        ard::ResetGlobals();
    }

    // The lines of page p (from 0) as text.
    std::vector<std::string> page(std::size_t p) const {
        std::vector<std::string> out;
        for (const auto& l : printer.pages().at(p))
            out.push_back(l.text);
        return out;
    }
    // Announces n lines and prints them as a caller does; returns PrnManager2's answer.
    int group(int n, const std::string& title = "Title", const std::string& label = "row") {
        int r = ard::PrnManager2(static_cast<ard::Integer>(n), "H1", "H2", title);
        for (int i = 0; i < n; ++i)
            printer.print({label});
        return r;
    }

    ard::RecordingPrinter printer;
    ard::Printer* previous = nullptr;
    std::unique_ptr<ard::ScriptedMessages> msgs;
};
