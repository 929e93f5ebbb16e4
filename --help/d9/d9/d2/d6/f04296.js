function f240(a){return a+24;}
// beta hotel beta gamma echo
