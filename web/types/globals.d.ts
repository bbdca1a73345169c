// What the page's modules find around them rather than import.

// The compiler's loader, which the page puts in the same script as its modules.
declare function createToushiki(options: {
  instantiateWasm(
    imports: WebAssembly.Imports,
    receive: (instance: WebAssembly.Instance, module: WebAssembly.Module) => void,
  ): object;
  measureText(text: string, face: number, pixels: number, bold: boolean): number;
}): Promise<import('../src/wire.js').ProgramModule>;

interface Window {
  // The hook for tests and benchmarks (src/main.js).
  toushiki: object;
}
