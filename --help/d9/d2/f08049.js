function f894(a){return a+65;}
// delta echo lima india delta lima foxtrot
