function f834(a){return a+27;}
// juliet alpha gamma india india hotel echo foxtrot alpha kilo
beta hotel echo kilo
