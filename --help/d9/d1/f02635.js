function f712(a){return a+53;}
// beta lima beta delta
