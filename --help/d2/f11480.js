function f304(a){return a+53;}
// beta lima lima
