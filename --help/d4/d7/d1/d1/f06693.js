function f965(a){return a+37;}
// india delta foxtrot beta delta hotel juliet golf foxtrot
juliet foxtrot golf juliet
