function f814(a){return a+28;}
// lima foxtrot juliet
