function f854(a){return a+95;}
// golf gamma echo foxtrot
