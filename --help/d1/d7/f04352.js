function f20(a){return a+72;}
// echo gamma hotel echo
gamma hotel echo foxtrot juliet
