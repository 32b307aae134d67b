// SPDX-License-Identifier: GPL-3.0-or-later
// The built core against its typed contract, web/bindings/werkstatt_core.d.ts:
// every name the contract lists is there, of its kind; the classes have the
// methods listed and no others; the names that cross are the contract's.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import {test} from "node:test";

import {loadCore, pageFolder} from "./page.mjs";

const core = await loadCore();
const contract = fs.readFileSync(path.join(pageFolder, "..", "bindings", "werkstatt_core.d.ts"), "utf8");

// The members of a declared block: name and whether it is called.
function membersOf(opening) {
    const start = contract.indexOf(opening);
    assert.notEqual(start, -1, opening);
    const body = contract.slice(start + opening.length, contract.indexOf("\n}", start));
    return [...body.matchAll(/^ {4}(\w+)(\(|:)/gm)].map(([, name, kind]) => ({name, called: kind === "("}));
}

function unionOf(type) {
    const declared = contract.match(new RegExp(`export type ${type} = ([^;]+);`))[1];
    return [...declared.matchAll(/"(\w+)"/g)].map(([, name]) => name).sort();
}

// What embind gives every class of its own.
const kEmbindMethods = new Set(["constructor", "isAliasOf", "clone", "delete", "isDeleted", "deleteLater"]);

test("every name of the contract is in the core, of its kind", () => {
    for (const {name, called} of membersOf("export interface WerkstattCore {")) {
        assert.ok(name in core, name);
        const declaredType = contract.match(new RegExp(`^ {4}${name}: (\\w+)`, "m"));
        const primitive = ["number", "string", "boolean"].includes(declaredType?.[1]);
        const kind = called || declaredType[1] === "typeof" ? "function" : primitive ? declaredType[1] : "object";
        assert.equal(typeof core[name], kind, name);
    }
});

for (const className of ["Workshop", "Exercises"]) {
    test(`the ${className} has the contract's methods and no others`, () => {
        const declared = membersOf(`export declare class ${className} {`).map(({name}) => name).sort();
        const built = Object.getOwnPropertyNames(core[className].prototype).filter((name) => !kEmbindMethods.has(name));
        assert.deepEqual(built.sort(), declared);
    });
}

test("the names that cross are the contract's", () => {
    const workshop = new core.Workshop();
    const view = workshop.view();
    assert.deepEqual(Object.keys(view.boxes).sort(), unionOf("BoxName"));
    assert.deepEqual(Object.keys(view.counters).sort(), unionOf("CounterName"));
    assert.ok(unionOf("FormName").includes(view.boxes.Text.form));
    assert.deepEqual(Object.keys(core.sixBitTintNames()).sort(), unionOf("TintKind"));
    const exercises = new core.Exercises();
    const shown = exercises.view();
    assert.ok(unionOf("DirectionName").includes(shown.direction));
    assert.ok(unionOf("CharsetName").includes(shown.charset));
    assert.ok(unionOf("ToneName").includes(shown.tone));
    for (const field of exercises.chooseDirection("Decode").view.fields)
        assert.ok(unionOf("StageName").includes(field.stage), field.stage);
    workshop.delete();
    exercises.delete();
});
