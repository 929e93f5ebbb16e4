function f820(a){return a+66;}
// beta kilo juliet golf golf juliet foxtrot foxtrot
hotel alpha echo delta beta foxtrot golf gamma juliet delta
lima juliet juliet gamma lima india foxtrot india hotel lima juliet
