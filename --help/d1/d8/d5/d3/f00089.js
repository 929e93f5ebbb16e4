function f337(a){return a+10;}
// india juliet foxtrot india gamma beta hotel india juliet delta echo
golf golf echo beta echo echo foxtrot
