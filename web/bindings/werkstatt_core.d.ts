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
    boxBytes(stage: BoxName): Uint8Array; // a view of the core's memory, valid until the session's next step
    convertUtf8(bytes: number, length: number, charset: CharsetName): WorkshopOutcome; // UTF-8 at bytes in HEAPU8
    boxSummary(stage: BoxName): string; // what a screen reader says of the box after its name
    convert(codePoints: Uint32Array, charset: CharsetName): WorkshopOutcome; // read in the character set chosen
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
    HEAPU8: Uint8Array;
    _malloc(bytes: number): number;
    _free(pointer: number): void;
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
    learnersWithin(asked: number): number;
    classSetPrintSpeech(sheets: number): string;
    // The sheets laid out as the desktop's PDF files have them (SheetLayoutBindings.cpp): pages of placed items.
    classSetLayout(first: number, learners: number, charset: CharsetName, direction: DirectionName): object;
    worksheetLayout(codePoints: Uint32Array, withMarks: boolean, charset: CharsetName, decimalSeparator: string): object;
    headingAnchor(heading: string): string;
    exerciseTables(number: number, charset: CharsetName, direction: DirectionName): ExerciseTables;
    tablesButton: string; // the words of the button that shows and hides them
    pageHandbook(markdown: string): string; // the handbook's passages for the page
    Picture: typeof Picture; // the block picture's session, below
}

declare function WerkstattCore(): Promise<WerkstattCore>;
export default WerkstattCore;

// ---- The block picture (PictureBindings.cpp): one block of three bytes as
// its 24 bits, a row per stage and a column per bit, its steps of
// "Abspielen", the block the workshop's trace is in.

export type PictureRowName = "Characters" | "HexCodes" | "Bytes" | "Bits" | "Groups" | "Values" | "Code";
export type CellKindName = "Data" | "Padding" | "Mark" | "Empty";
export type PictureControlName = "Picture" | "PreviousBlock" | "NextBlock" | "Play" | "Forward" | "Back";

export interface PictureCell {
    text: string; // as drawn
    column: number; // the first of the 24 bit columns it covers, from 0
    columns: number;
    kind: CellKindName;
    byte: number; // 0 to 2: the block's byte a cell of one byte belongs to; -1 for none
    words: string; // what a screen reader says of it as it shows now
    shown: boolean; // false while "Abspielen" has not come to it
}

export interface PictureRow {
    row: PictureRowName;
    name: string; // its header
    shown: boolean;
    cells: PictureCell[]; // left to right, covering every column once
}

export interface PictureView {
    block: number; // from 0
    blockCount: number; // 0: no text converted yet
    heading: string; // "Block 2 von 5: Zeichen 4–6"; in UTF-8 "Block 2 von 5: Zeichen 2–3, Bytes 4–6"
    note: string; // why the last block is padded, or how to make a run; empty when there is nothing to say
    rows: PictureRow[];
    step: {adds: string; spoken: string} | null; // while "Abspielen" builds the picture: its last step shown
    enabled: {previousBlock: boolean; nextBlock: boolean; play: boolean; forward: boolean; back: boolean};
}

export interface PictureOutcome {
    focus: PictureControlName | null; // where the focus goes if the pressed button was disabled
    spoken: string; // said on the control with the focus; empty: nothing
    view: PictureView;
}

export declare class Picture {
    view(): PictureView;
    // the workshop's run as its session holds it: the bytes, the padding choice, the character set read in
    showRunOf(workshop: Workshop): PictureOutcome;
    followTrace(marks: Record<BoxName, Range | null>, workshop: Workshop): PictureOutcome;
    showBlock(block: number): PictureOutcome;
    previousBlock(): PictureOutcome;
    nextBlock(): PictureOutcome;
    play(): PictureOutcome;
    forward(): PictureOutcome;
    back(): PictureOutcome;
}

// ---- The tables beside a task (TableBindings.cpp): the Base64 alphabet and
// a code table, each with its caption (also its name), its column headings
// and a row of cells per entry.

export interface ExerciseTable {
    caption: string;
    columns: string[];
    rows: string[][];
}

export interface ExerciseTables {
    alphabet: ExerciseTable; // "Zeichen", "Wert"
    codes: ExerciseTable; // "Zeichen", "Hex-Codes" in the task's character set
}
