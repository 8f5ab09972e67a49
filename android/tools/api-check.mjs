// Holds the app's dex against Android's own list of its public API (api/current.txt of the
// framework's source): every class, method and field the dex refers to outside itself must be
// there, found on the class or one it inherits from, with the same parameter and return types;
// and every method of the app's classes named like a framework method it inherits must match one
// of them exactly, or it would never be called (a misspelled parameter type makes a new method,
// not an override). Usage: node api-check.mjs CLASSES_DEX CURRENT_TXT
import { readFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';

// ---- The dex: its tables of strings, types, prototypes, fields, methods and class definitions.

function readUleb(bytes, at) {
  let value = 0;
  let shift = 0;
  for (;;) {
    const byte = bytes[at.offset++];
    value |= (byte & 0x7f) << shift;
    if ((byte & 0x80) === 0) return value >>> 0;
    shift += 7;
  }
}

/// The dex file's references and its own classes, with types as descriptors ("Ljava/lang/String;").
export function readDex(bytes) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const u32 = (at) => view.getUint32(at, true);
  const u16 = (at) => view.getUint16(at, true);
  if (bytes.subarray(0, 4).toString('latin1') !== 'dex\n') throw new Error('not a dex file');
  const table = (at) => ({ size: u32(at), offset: u32(at + 4) });
  const strings = [];
  const stringIds = table(0x38);
  for (let i = 0; i < stringIds.size; i++) {
    const at = { offset: u32(stringIds.offset + i * 4) };
    readUleb(bytes, at);
    const end = bytes.indexOf(0, at.offset);
    // Modified UTF-8 equals UTF-8 for the names a dex of this size holds.
    strings.push(bytes.subarray(at.offset, end).toString('utf8'));
  }
  const typeIds = table(0x40);
  const types = Array.from({ length: typeIds.size }, (_, i) => strings[u32(typeIds.offset + i * 4)]);
  const typeList = (offset) => {
    if (offset === 0) return [];
    return Array.from({ length: u32(offset) }, (_, i) => types[u16(offset + 4 + i * 2)]);
  };
  const protoIds = table(0x48);
  const protos = Array.from({ length: protoIds.size }, (_, i) => {
    const at = protoIds.offset + i * 12;
    return { returns: types[u32(at + 4)], params: typeList(u32(at + 8)) };
  });
  const fieldIds = table(0x50);
  const fields = Array.from({ length: fieldIds.size }, (_, i) => {
    const at = fieldIds.offset + i * 8;
    return { owner: types[u16(at)], type: types[u16(at + 2)], name: strings[u32(at + 4)] };
  });
  const methodIds = table(0x58);
  const methods = Array.from({ length: methodIds.size }, (_, i) => {
    const at = methodIds.offset + i * 8;
    return { owner: types[u16(at)], ...protos[u16(at + 2)], name: strings[u32(at + 4)] };
  });
  const classDefs = table(0x60);
  const classes = [];
  for (let i = 0; i < classDefs.size; i++) {
    const at = classDefs.offset + i * 32;
    const noIndex = 0xffffffff;
    const own = {
      name: types[u32(at)],
      superclass: u32(at + 8) === noIndex ? null : types[u32(at + 8)],
      interfaces: typeList(u32(at + 12)),
      methods: [],
    };
    const dataOffset = u32(at + 24);
    if (dataOffset !== 0) {
      const cursor = { offset: dataOffset };
      const [staticFields, instanceFields, directMethods, virtualMethods] =
        [0, 1, 2, 3].map(() => readUleb(bytes, cursor));
      for (let f = 0; f < staticFields + instanceFields; f++) {
        readUleb(bytes, cursor);
        readUleb(bytes, cursor);
      }
      for (const [count, virtual] of [[directMethods, false], [virtualMethods, true]]) {
        let index = 0;
        for (let m = 0; m < count; m++) {
          index += readUleb(bytes, cursor);
          const access = readUleb(bytes, cursor);
          readUleb(bytes, cursor);
          own.methods.push({ ...methods[index], access, virtual });
        }
      }
    }
    classes.push(own);
  }
  return { types, fields, methods, classes };
}

// ---- The API list: packages of classes with their members, types written in Java.

const javaLang = 'java.lang.';
const modifiers = new Set(['public', 'protected', 'private', 'static', 'final', 'abstract',
  'default', 'synchronized', 'native', 'transient', 'volatile', 'strictfp']);
const primitives = new Set(['void', 'boolean', 'byte', 'char', 'short', 'int', 'long', 'float', 'double']);
const balanced = (text) => text.length > 0 && [...text].filter((c) => c === '<').length === [...text].filter((c) => c === '>').length;

// Drops annotations, which may carry arguments in parentheses.
const withoutAnnotations = (text) => text.replace(/@(?!interface\b)[\w.]+(\([^()]*\))?\s*/g, '');

// Drops generic arguments, nested ones too.
function withoutGenerics(text) {
  let out = '';
  let depth = 0;
  for (const c of text) {
    if (c === '<') depth++;
    else if (c === '>') depth--;
    else if (depth === 0) out += c;
  }
  return out;
}

// Splits at commas outside angle brackets.
function splitTopLevel(text) {
  const parts = [];
  let depth = 0;
  let current = '';
  for (const c of text) {
    if (c === '<') depth++;
    if (c === '>') depth--;
    if (c === ',' && depth === 0) {
      parts.push(current);
      current = '';
    } else current += c;
  }
  if (current.trim() !== '') parts.push(current);
  return parts.map((p) => p.trim());
}

// The type variables a declaration introduces ("<T extends android.view.View, K>"), with the
// type each erases to.
function typeVariables(declaration) {
  const variables = new Map();
  if (!declaration) return variables;
  for (const part of splitTopLevel(declaration.slice(1, -1))) {
    const [name, bound] = part.split(/\s+extends\s+/);
    variables.set(name.trim(), bound ? withoutGenerics(bound.split('&')[0]).trim() : 'java.lang.Object');
  }
  return variables;
}

/// The API list as classes by dotted name ("android.view.View.OnClickListener"), each with its
/// supertypes and members; member types as dotted names with "[]" for arrays.
export function readApi(text) {
  const classes = new Map();
  let pkg = null;
  let current = null;
  for (const line of text.split('\n')) {
    const packageMatch = /^package ([\w.]+) \{$/.exec(line);
    if (packageMatch) {
      pkg = packageMatch[1];
      continue;
    }
    if (/^ {2}\S/.test(line) && line.trimEnd().endsWith('{')) {
      const declaration = withoutAnnotations(line.trim().slice(0, -1).trim());
      const match = /\b(class|interface|enum|@interface)\s+([\w.]+)(<.*?>)?(?:\s+extends\s+(.*?))?(?:\s+implements\s+(.*))?$/.exec(declaration);
      if (!match) throw new Error(`api list: cannot read "${line.trim()}"`);
      const [, kind, name, generics, extendsList, implementsList] = match;
      const supertypes = [];
      const add = (list) => {
        if (list) for (const t of withoutGenerics(list).split(/[\s,]+/)) if (t) supertypes.push(t);
      };
      add(extendsList);
      add(implementsList);
      current = {
        name: `${pkg}.${name}`, kind, final: /\bfinal\b/.test(declaration.split(kind)[0]),
        variables: typeVariables(generics), supertypes, ctors: [], methods: [], fields: [],
      };
      classes.set(current.name, current);
      continue;
    }
    if (!current || !/^ {4}\S/.test(line)) continue;
    const member = withoutAnnotations(line.trim().replace(/;$/, '').replace(/\s+throws\s+.*$/, ''));
    const kindMatch = /^(ctor|method|field|enum_constant|property)\s+(.*)$/.exec(member);
    if (!kindMatch) continue;
    const [, kind, rest] = kindMatch;
    if (kind === 'field' || kind === 'enum_constant') {
      const words = rest.replace(/\s*=.*$/, '').split(/\s+/);
      current.fields.push({
        name: words[words.length - 1], type: withoutGenerics(words.slice(0, -1).filter((w) => !modifiers.has(w)).join(' ')),
        modifiers: words.filter((w) => modifiers.has(w)),
      });
      continue;
    }
    const open = rest.indexOf('(');
    const head = rest.slice(0, open).trim();
    const params = splitTopLevel(rest.slice(open + 1, rest.lastIndexOf(')')))
      .map((p) => withoutGenerics(p).replace(/\.\.\.$/, '[]').trim());
    let words = head.split(/\s+/);
    const methodModifiers = words.filter((w) => modifiers.has(w));
    words = words.filter((w) => !modifiers.has(w));
    let variables = new Map();
    if (words[0]?.startsWith('<')) {
      // "<T extends android.view.View>" may hold spaces: rejoin up to its closing bracket.
      let declaration = '';
      while (words.length && !balanced(declaration)) declaration += `${declaration ? ' ' : ''}${words.shift()}`;
      variables = typeVariables(declaration);
    }
    const name = words.pop();
    const returns = kind === 'ctor' ? 'void' : withoutGenerics(words.join(' '));
    const entry = { name, params, returns, modifiers: methodModifiers, variables };
    (kind === 'ctor' ? current.ctors : current.methods).push(entry);
  }

  // Member types to full dotted names: java.lang's classes are written bare, type variables erase.
  const resolve = (type, owner, variables) => {
    const dims = (type.match(/\[\]/g) ?? []).length;
    let base = type.replace(/\[\]/g, '').trim();
    if (variables?.has(base)) base = variables.get(base);
    else if (owner.variables.has(base)) base = owner.variables.get(base);
    else if (!primitives.has(base) && !classes.has(base) && classes.has(javaLang + base)) base = javaLang + base;
    return base + '[]'.repeat(dims);
  };
  for (const owner of classes.values()) {
    owner.supertypes = owner.supertypes.map((t) => resolve(t, owner));
    for (const m of [...owner.ctors, ...owner.methods]) {
      m.params = m.params.map((p) => resolve(p, owner, m.variables));
      m.returns = resolve(m.returns, owner, m.variables);
    }
    for (const f of owner.fields) f.type = resolve(f.type, owner);
  }
  return classes;
}

const primitiveOf = { V: 'void', Z: 'boolean', B: 'byte', C: 'char', S: 'short', I: 'int', J: 'long', F: 'float', D: 'double' };

/// "[Ljava/util/Map$Entry;" as the API list writes it: "java.util.Map.Entry[]".
export function javaType(descriptor) {
  const dims = descriptor.match(/^\[*/)[0].length;
  const base = descriptor.slice(dims);
  const name = base.startsWith('L') ? base.slice(1, -1).replace(/[/$]/g, '.') : primitiveOf[base];
  return name + '[]'.repeat(dims);
}

// ---- The check.

/// Problems of the dex against the API list, as lines; none when it holds.
export function checkDex(dex, api) {
  const problems = [];
  const own = new Map(dex.classes.map((c) => [c.name, c]));
  const signature = (m) => `${javaType(m.owner)}.${m.name}(${m.params.map(javaType).join(', ')})`;
  const sameParams = (apiMethod, m) =>
    apiMethod.params.length === m.params.length && apiMethod.params.every((p, i) => p === javaType(m.params[i]));

  // The framework classes a class inherits from, nearest first (its own if it is one).
  const ancestry = (descriptor) => {
    const found = [];
    const seen = new Set();
    const visit = (name) => {
      if (seen.has(name)) return;
      seen.add(name);
      const mine = own.get(name);
      if (mine) {
        for (const s of [mine.superclass, ...mine.interfaces]) if (s) visit(s);
        return;
      }
      const apiClass = api.get(javaType(name));
      if (!apiClass) return;
      found.push(apiClass);
      // Back to a descriptor only to be read by javaType() again, so "." for "$" is harmless.
      for (const s of apiClass.supertypes) visit(`L${s.replace(/\./g, '/')};`);
      if (apiClass.supertypes.length === 0 && apiClass.name !== 'java.lang.Object') visit('Ljava/lang/Object;');
    };
    visit(descriptor);
    return found;
  };

  for (const descriptor of dex.types) {
    const base = descriptor.replace(/^\[+/, '');
    if (!base.startsWith('L') || own.has(base)) continue;
    if (!api.has(javaType(base))) problems.push(`class not in the public API: ${javaType(base)}`);
  }
  for (const m of dex.methods) {
    const ownClass = own.get(m.owner);
    if (ownClass?.methods.some((d) => d.name === m.name && sameParams({ params: d.params.map(javaType) }, m))) continue;
    const wanted = (candidate) => sameParams(candidate, m) && (m.name === '<init>' || candidate.returns === javaType(m.returns));
    let found = false;
    if (m.name === '<init>') {
      found = !ownClass && (api.get(javaType(m.owner))?.ctors.some(wanted) ?? false);
    } else {
      found = ancestry(m.owner).some((c) => c.methods.some((candidate) => candidate.name === m.name && wanted(candidate)));
    }
    if (!found) problems.push(`method not in the public API: ${signature(m)} returning ${javaType(m.returns)}`);
  }
  for (const f of dex.fields) {
    if (own.has(f.owner)) continue;
    const found = ancestry(f.owner).some((c) => c.fields.some((candidate) => candidate.name === f.name && candidate.type === javaType(f.type)));
    if (!found) problems.push(`field not in the public API: ${javaType(f.owner)}.${f.name} of type ${javaType(f.type)}`);
  }
  for (const mine of dex.classes) {
    const inherited = ancestry(mine.name).filter((c) => c.name !== javaType(mine.name));
    for (const m of mine.methods.filter((d) => !d.name.startsWith('<'))) {
      const sameName = inherited.flatMap((c) => c.methods.filter((candidate) => candidate.name === m.name));
      if (sameName.length === 0) continue;
      const match = sameName.find((candidate) => sameParams(candidate, m));
      if (!m.virtual) {
        // A private or static method is never an override, whatever its types.
        if (match) problems.push(`${signature(m)} is private or static, so the framework never calls it`);
      } else if (!match) {
        problems.push(`${signature(m)} overrides nothing, though its class inherits ${m.name}(${sameName[0].params.join(', ')})`);
      } else if (match.returns !== javaType(m.returns)) {
        problems.push(`${signature(m)} returns ${javaType(m.returns)} where the method it overrides returns ${match.returns}`);
      } else if (match.modifiers.includes('final')) {
        problems.push(`${signature(m)} overrides a final method`);
      } else if (match.modifiers.includes('public') && (m.access & 0x1) === 0) {
        problems.push(`${signature(m)} is less visible than the public method it overrides`);
      }
    }
  }
  return problems;
}

if (import.meta.url === pathToFileURL(process.argv[1] ?? '').href) {
  const [dexPath, apiPath] = process.argv.slice(2);
  if (!dexPath || !apiPath) {
    console.error('usage: api-check.mjs CLASSES_DEX CURRENT_TXT');
    process.exit(2);
  }
  const dex = readDex(readFileSync(dexPath));
  const problems = checkDex(dex, readApi(readFileSync(apiPath, 'utf8')));
  for (const problem of problems) console.error(`api check: ${problem}`);
  const outside = dex.methods.filter((m) => !dex.classes.some((c) => c.name === m.owner)).length;
  console.log(`api check: ${dex.classes.length} classes of the app; ${dex.types.length} types, ` +
    `${dex.methods.length} methods (${outside} outside the app) and ${dex.fields.length} fields referred to; ` +
    `${problems.length} problems`);
  process.exit(problems.length === 0 ? 0 : 1);
}
