// SPDX-License-Identifier: GPL-3.0-or-later
// The core as the page sees it (web/bindings/*.cpp): every name that
// crosses, with what it takes and gives. web/tests/unit/contract.test.mjs
// holds the built core to this list.

export type StageName = "Values" | "HexCodes" | "Bits" | "SixBitGroups" | "Base64" | "Text";
export type BoxName = "Text" | "HexCodes" | "Bits" | "SixBitGroups" | "Base64"; // the workshop's boxes
export type FormName = "Block" | "Grouped";
export type DirectionName = "Encode" | "Decode";
export type CharsetName = "Windows1252" | "Utf8";
export type CounterName = "InputChars" | "HexCodes" | "InputBits" | "SixBitGroups" | "PaddingBits";
export type ToneName = "Neutral" | "Right" | "Wrong";
export type TintKind = "EvenByte" | "OddByte" | "Padding";
export type Range = [number, number];

export interface Notice {
    text: string;
    caption: string;
}

export interface WorkshopView {
    boxes: Record<BoxName, {form: FormName; version: number; empty: boolean}>;
    characterCount: string;
    counters: Record<CounterName, string>;
    base64Length: string;
    percent: number | null; // written by formatPercent with the language's separator
    enabled: {convert: boolean; separators: boolean; base64: boolean; clearInput: boolean};
    toggleCaption: string;
}

export interface WorkshopOutcome {
    notice: Notice | null;
    whileNotice: WorkshopView | null; // what shows while the notice is open
    focus: BoxName | null; // where the focus goes if the pressed button was disabled
    spoken: string; // said once all is done; empty: nothing
    view: WorkshopView;
}

export interface TraceView {
    marks: Record<BoxName, Range | null>;
    path: string;
    spoken: string | null;
    moved: boolean;
}

export declare class Workshop {
    view(): WorkshopView;
    boxText(stage: BoxName): string;
    convert(codePoints: Uint32Array): WorkshopOutcome;
    toggleSeparators(): WorkshopOutcome;
    encodeBase64(withMarks: boolean): WorkshopOutcome;
    reset(): WorkshopOutcome;
    clearInput(inputEmpty: boolean): WorkshopOutcome;
    edited(stage: BoxName): void;
    trace(stage: BoxName, from: number, to: number, focusJustArrived: boolean): TraceView;
    sixBitTints(visibleFrom: number, visibleTo: number): {from: number; to: number; kind: TintKind}[];
    pathAt(stage: BoxName, position: number): string;
    stepBlock(stage: BoxName, from: number, to: number, direction: 1 | -1): Range | null;
}

export interface AnswerFieldView {
    stage: StageName;
    name: string;
    label: string;
    solved: boolean;
}

export interface ExerciseView {
    direction: DirectionName;
    charset: CharsetName;
    number: number;
    heading: string;
    fields: AnswerFieldView[];
    fieldsVersion: number;
    feedback: string;
    tone: ToneName;
    solvedCount: string;
}

export interface ExerciseOutcome {
    focus: {field: StageName; onlyFromAField: boolean} | null;
    filled: string | null;
    filledField: StageName | null;
    spoken: string | null;
    spokenOn: StageName | null;
    view: ExerciseView;
}

export declare class Exercises {
    view(): ExerciseView;
    chooseDirection(direction: DirectionName): ExerciseOutcome;
    chooseCharset(charset: CharsetName): ExerciseOutcome;
    chooseTask(number: number): ExerciseOutcome;
    enterField(stage: StageName): void;
    fieldToCheck(): StageName | null;
    check(stage: StageName, answer: string): ExerciseOutcome;
    showSolution(): ExerciseOutcome;
    newTask(): ExerciseOutcome;
    repeatFeedback(): ExerciseOutcome;
    open(): ExerciseOutcome;
    startAfresh(): ExerciseOutcome;
    progress(): ExerciseProgress;
    resume(kept: Partial<ExerciseProgress>): ExerciseOutcome; // unknown or missing values stay
}

export interface ExerciseProgress {
    direction: DirectionName;
    charset: CharsetName;
    number: number;
    solved: number;
}

export interface WerkstattCore {
    Workshop: typeof Workshop;
    Exercises: typeof Exercises;
    formatPercent(value: number, decimalSeparator: string): string;
    sixBitTintNames(): Record<TintKind, string>;
    inputCeiling: number;
    taskCount(): number;
    task(number: number, charset: CharsetName, direction: DirectionName):
        {number: number; word: string; code: string; heading: string; sentence: string};
    solution(number: number, charset: CharsetName, direction: DirectionName, stage: StageName): string;
    check(number: number, charset: CharsetName, direction: DirectionName, stage: StageName, answer: string,
          wrongTriesBefore: number): {right: boolean; answered: boolean; feedback: string};
    readTaskLink(number: string, direction: string, charset: string):
        {number: number | null; direction: DirectionName | null; charset: CharsetName | null};
    taskLinkParameters(number: number, direction: DirectionName, charset: CharsetName): [string, string][];
    linkParameterNames(): {task: string; direction: string; charset: string; text: string};
    linkCopiedSpeech(): string;
    classSet(first: number, learners: number, charset: CharsetName): number[];
    learnersWithin(asked: number): number;
    classSetPrintSpeech(sheets: number): string;
    blocks(number: number, charset: CharsetName):
        {hex: string[]; bits: string[]; groups: string[]; values: string[]; code: string}[];
    sheetTexts(number: number, charset: CharsetName, direction: DirectionName):
        {heading: string; nameLine: string; charsetLine: string; instructions: string; checkLine: string};
    solutionsTexts(numbers: number[], charset: CharsetName, direction: DirectionName):
        {heading: string; legend: string; rows: string[]};
    base64Alphabet: string;
    headingAnchor(heading: string): string;
    pageHandbook(markdown: string): string; // the handbook's passages for the page
}

declare function WerkstattCore(): Promise<WerkstattCore>;
export default WerkstattCore;
