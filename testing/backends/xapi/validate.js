// Checks xAPI statements: reads a JSON array of statements from the file named first, prints one line per
// problem ("<index> <path> <problem>") and exits 1 when there is any. Beside the package's checks, every IRI
// must be an IRI (the package lets spaces and other characters an IRI cannot hold through).
const fs = require('fs');
const path = require('path');
const validate = require(path.join(process.argv[3], 'node_modules/@learninglocker/xapi-validation')).default;

const iri = /^[A-Za-z][A-Za-z0-9+.-]*:[^\s<>"{}|\\^`\u0000-\u001F\u007F]*$/u;
function isIri(text) {
    return typeof text === 'string' && iri.test(text) && !/%(?![0-9A-Fa-f]{2})/.test(text);
}

// [path, value] of every IRI of a statement.
function iris(statement) {
    const found = [];
    const add = (where, value) => { if (value !== undefined) found.push([where, value]); };
    const extensions = (where, map) => {
        if (map && typeof map === 'object') for (const key of Object.keys(map)) add(`${where}.${key}`, key);
    };
    const activity = (where, a) => {
        if (!a || typeof a !== 'object') return;
        add(`${where}.id`, a.id);
        const d = a.definition;
        if (d && typeof d === 'object') {
            add(`${where}.definition.type`, d.type);
            add(`${where}.definition.moreInfo`, d.moreInfo);
            extensions(`${where}.definition.extensions`, d.extensions);
        }
    };
    const walk = (where, s) => {
        if (!s || typeof s !== 'object') return;
        if (s.verb) add(`${where}.verb.id`, s.verb.id);
        const o = s.object;
        if (o && (o.objectType === undefined || o.objectType === 'Activity')) activity(`${where}.object`, o);
        if (o && o.objectType === 'SubStatement') walk(`${where}.object`, o);
        const c = s.context;
        if (c && typeof c === 'object') {
            const ca = c.contextActivities || {};
            for (const kind of ['parent', 'grouping', 'category', 'other']) {
                const list = Array.isArray(ca[kind]) ? ca[kind] : ca[kind] ? [ca[kind]] : [];
                list.forEach((a, i) => activity(`${where}.context.contextActivities.${kind}.${i}`, a));
            }
            extensions(`${where}.context.extensions`, c.extensions);
        }
        if (s.result) extensions(`${where}.result.extensions`, s.result.extensions);
        (Array.isArray(s.attachments) ? s.attachments : []).forEach((a, i) => {
            add(`${where}.attachments.${i}.usageType`, a.usageType);
            add(`${where}.attachments.${i}.fileUrl`, a.fileUrl);
        });
    };
    walk('statement', statement);
    return found;
}

const statements = JSON.parse(fs.readFileSync(process.argv[2], 'utf8'));
let problems = 0;
statements.forEach((statement, index) => {
    for (const warning of validate(statement)) {
        problems += 1;
        console.log(`${index} ${warning.path.join('.')} ${warning.constructor.name} ${JSON.stringify(warning.data)}`);
    }
    for (const [where, value] of iris(statement)) {
        if (isIri(value)) continue;
        problems += 1;
        console.log(`${index} ${where} NotAnIri ${JSON.stringify(value)}`);
    }
});
process.exit(problems === 0 ? 0 : 1);
