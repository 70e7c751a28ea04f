// Checks xAPI statements: reads a JSON array of statements from the file named first, prints one line per
// problem ("<index> <path> <problem>") and exits 1 when there is any.
const fs = require('fs');
const path = require('path');
const validate = require(path.join(process.argv[3], 'node_modules/@learninglocker/xapi-validation')).default;

const statements = JSON.parse(fs.readFileSync(process.argv[2], 'utf8'));
let problems = 0;
statements.forEach((statement, index) => {
    for (const warning of validate(statement)) {
        problems += 1;
        console.log(`${index} ${warning.path.join('.')} ${warning.constructor.name} ${JSON.stringify(warning.data)}`);
    }
});
process.exit(problems === 0 ? 0 : 1);
