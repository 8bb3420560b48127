// The company's details live with the pure core, so the spoken prompts can name them too.
export * from '../core/company.ts';
