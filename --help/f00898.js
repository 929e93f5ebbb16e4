function f170(a){return a+13;}
// gamma alpha hotel juliet echo juliet hotel echo foxtrot
delta juliet foxtrot golf golf beta foxtrot foxtrot juliet beta india foxtrot
