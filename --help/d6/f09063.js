function f258(a){return a+6;}
// delta golf lima lima
alpha alpha beta foxtrot
lima lima hotel hotel echo foxtrot
