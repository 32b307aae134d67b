// SPDX-License-Identifier: GPL-3.0-or-later
// The page's core and the desktop's core agree: for every task number in both
// directions and both character sets the heading and every stage's solution,
// and for a table of answers (right, empty, each slip) the same feedback.
//   node agreement_test.js <exercise_dump (native)> <werkstatt_core.js (WebAssembly)>
"use strict";
const {execFileSync} = require("child_process");

// The dump's numbers, as the core's enums count them, and the names the page's core takes.
const kCharsets = ["Windows1252", "Utf8"];
const kDirections = ["Encode", "Decode"];
const kStages = ["Values", "HexCodes", "Bits", "SixBitGroups", "Base64", "Text"];

async function main() {
    const [dump, coreFile] = process.argv.slice(2);
    const core = await require(require("path").resolve(coreFile))();
    const lines = execFileSync(dump, {maxBuffer: 1 << 30, encoding: "utf8"}).trim().split("\n");
    let compared = 0;
    const differences = [];
    const differ = (what, native, web) => {
        if (differences.length < 20)
            differences.push(`${what}\n    native: ${JSON.stringify(native)}\n    web:    ${JSON.stringify(web)}`);
    };
    const taskNumbers = new Set();
    for (const line of lines) {
        const expected = JSON.parse(line);
        const {number} = expected;
        const [charset, direction, stage] =
            [kCharsets[expected.charset], kDirections[expected.direction], kStages[expected.stage]];
        taskNumbers.add(number);
        const where = `task ${number}, charset ${charset}, direction ${direction}, stage ${stage}`;
        const task = core.task(number, charset, direction);
        if (task.heading !== expected.heading)
            differ(where + ": heading", expected.heading, task.heading);
        const solution = core.solution(number, charset, direction, stage);
        if (solution !== expected.solution)
            differ(where + ": solution", expected.solution, solution);
        for (const answer of expected.answers) {
            const check = core.check(number, charset, direction, stage, answer.answer, answer.tries);
            ++compared;
            for (const field of ["right", "answered", "feedback"]) {
                if (check[field] !== answer[field])
                    differ(`${where}, answer ${JSON.stringify(answer.answer)}, tries ${answer.tries}: ${field}`,
                        answer[field], check[field]);
            }
        }
    }
    if (taskNumbers.size !== core.taskCount())
        differ("the number of tasks", taskNumbers.size, core.taskCount());
    if (compared < 1000)
        differ("answers compared", ">= 1000", compared);
    if (differences.length > 0) {
        console.error(differences.join("\n"));
        process.exit(1);
    }
    console.log(`ok  ${lines.length} task stages and ${compared} answers agree`);
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
